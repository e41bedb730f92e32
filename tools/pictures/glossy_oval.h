// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>

class QImage;
class QPainter;

// A glossy oval filling `oval`: a shaded body, a darker rim and a white sheen
// on the upper half.
void PaintGlossyOval(QPainter& painter, const QRectF& oval, const QColor& base);

// A soft shadow of `oval`, moved by `offset` and blurred by about
// `blurRadius` pixels, darkening `image` by at most `opacity` (0..1).
void PaintSoftShadow(QImage& image, const QRectF& oval, QPointF offset, int blurRadius, qreal opacity);
