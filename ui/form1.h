#pragma once

#include "form1_controls.h"

#include <QWidget>

// The program's one window. Its controls are reached through Ui() under
// their design names.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    const Form1Controls& Ui() const { return m_ui; }

private:
    Form1Controls m_ui;
};
