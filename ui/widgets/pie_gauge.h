// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QRgb>
#include <QSize>
#include <QWidget>

class QFont;

// The gauge's size in the window's design, and so its size hint.
inline constexpr QSize kPieDesignSize{100, 49};

// The share the gauge shows: 0..100, anything outside clamped to the nearer end.
int ClampPercent(int value);

// The slice's sweep in degrees, clockwise from twelve o'clock: 0 at 0 and
// the whole ellipse, 360, at 100.
double PieSweepDegrees(int percent);

// Ground: inside the ellipse and around it; slice: the share and the outline.
struct PieColors {
    QRgb Ground = 0;
    QRgb Slice = 0;
};

// The gauge as it looks for a value: an ellipse filling the size, the slice,
// and the value as "%d%%" in the font, centred, its letters inverting the
// pixels under them.
QImage RenderPieGauge(QSize size, qreal devicePixelRatio, int value, const QFont& font, PieColors colors);

// A pie-style gauge for a percentage. The value is written in the widget's font.
class PieGauge : public QWidget {
    Q_OBJECT

public:
    explicit PieGauge(PieColors colors, QWidget* parent = nullptr);

    int value() const { return m_value; }
    // Repaints only when the clamped value changes.
    void setValue(int value);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PieColors m_colors;
    int m_value = 0;
};
