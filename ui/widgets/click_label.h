// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "widgets/click_tracker.h"

#include <QLabel>

// A label or picture that reports clicks and keeps them from the window, so
// a click on it is never taken for a click on the bare background.
class ClickLabel : public QLabel {
    Q_OBJECT

public:
    explicit ClickLabel(QWidget* parent = nullptr);

    // Said before the text by assistive tools, so a bare read-out such as
    // "3" is heard as "Jó válasz: 3". Empty for most labels.
    const QString& spokenCaption() const { return m_spokenCaption; }
    void setSpokenCaption(const QString& caption) { m_spokenCaption = caption; }

    // Whether a click does anything, which makes the label a button for
    // assistive tools.
    bool isClickable() const;
    bool isDoubleClickable() const;

signals:
    void clicked();
    void doubleClicked();

protected:
    bool event(QEvent* event) override;

private:
    ClickTracker m_tracker;
    QString m_spokenCaption;
};
