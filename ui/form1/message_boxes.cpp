// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1/message_boxes.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {

// A message box that stands at the centre of its screen rather than over
// its parent. While it is open its parent takes no input, so it must not
// get out of sight: Qt already asks the window system for no minimise or
// maximise, and where one is offered all the same, the box comes back at
// once, or as soon as the parent is activated (a click on it, or the desktop
// handing it the keys).
class CenteredMessageBox : public QMessageBox {
public:
    CenteredMessageBox(QWidget& parent, QMessageBox::Icon icon, const QString& caption, const QString& text)
        : QMessageBox(icon, caption, text, QMessageBox::NoButton, &parent)
    {
        parent.installEventFilter(this);
    }

protected:
    void changeEvent(QEvent* event) override
    {
        QMessageBox::changeEvent(event);
        // A title bar that Qt draws itself (on Wayland) has a minimise button
        // whatever the window's flags say.
        if (event->type() == QEvent::WindowStateChange && isMinimized())
            QMetaObject::invokeMethod(this, &CenteredMessageBox::BringBack, Qt::QueuedConnection);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Queued, so the window system is done activating the parent first.
        if (watched == parentWidget() && event->type() == QEvent::WindowActivate && isVisible())
            QMetaObject::invokeMethod(this, &CenteredMessageBox::BringBack, Qt::QueuedConnection);
        return QMessageBox::eventFilter(watched, event);
    }

    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        const QRect screen = (parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen())->geometry();
        QRect frame = frameGeometry();
        frame.moveCenter(screen.center());
        move(frame.topLeft());
    }

private:
    void BringBack()
    {
        if (!isVisible())
            return;
        showNormal();
        raise();
        activateWindow();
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
