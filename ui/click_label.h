#pragma once

#include "click_tracker.h"

#include <QLabel>

// A label or picture that reports clicks and keeps them from the window, so
// a click on it is never taken for a click on the bare background.
class ClickLabel : public QLabel {
    Q_OBJECT

public:
    explicit ClickLabel(QWidget* parent = nullptr);

signals:
    void clicked();
    void doubleClicked();

protected:
    bool event(QEvent* event) override;

private:
    ClickTracker m_tracker;
};
