#include "form1.h"

#include "form1_design.h"

#include <QScreen>
#include <QStyle>

TForm1::TForm1(QWidget* parent)
    : QWidget(parent)
    , m_ui(BuildForm1Design(*this))
{
    // Placed before it is first shown, so it maps at the centre of the desktop.
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen()->geometry()));
}
