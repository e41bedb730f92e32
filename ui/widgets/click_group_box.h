// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "widgets/click_tracker.h"

#include <QGroupBox>

// A group box without a check box that still emits QGroupBox::clicked for a
// click on its own area (not on its buttons), and keeps the click from the
// window.
class ClickGroupBox : public QGroupBox {
    Q_OBJECT

public:
    explicit ClickGroupBox(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;

private:
    ClickTracker m_tracker;
};
