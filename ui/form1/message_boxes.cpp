// SPDX-License-Identifier: GPL-3.0-or-later

#include "message_boxes.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {

// A message box that stands at the centre of its screen rather than over
// its parent.
class CenteredMessageBox : public QMessageBox {
public:
    CenteredMessageBox(QWidget& parent, QMessageBox::Icon icon, const QString& caption, const QString& text)
        : QMessageBox(icon, caption, text, QMessageBox::NoButton, &parent)
    {
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        const QRect screen = (parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen())->geometry();
        QRect frame = frameGeometry();
        frame.moveCenter(screen.center());
        move(frame.topLeft());
    }
};

// Without a window manager nobody gives the focus back once the box is gone.
void ReturnFocus(QWidget& parent)
{
    parent.activateWindow();
}

} // namespace

bool ConfirmExit(QWidget& parent)
{
    CenteredMessageBox box(parent, QMessageBox::Question, QStringLiteral("Megerősítés"),
                           QStringLiteral("Egészen biztos vagy benne, hogy kilépsz ?"));
    QPushButton* yes = box.addButton(QStringLiteral("&Igen"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&Nem"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    ReturnFocus(parent);
    return box.clickedButton() == yes;
}

void ShowConversionError(QWidget& parent, const QString& caption, const QString& message)
{
    CenteredMessageBox box(parent, QMessageBox::Critical, caption, message);
    box.addButton(QMessageBox::Ok);
    box.exec();
    ReturnFocus(parent);
}
