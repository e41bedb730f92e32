// SPDX-License-Identifier: GPL-3.0-or-later

// A bare Qt window with one line edit named by the first argument: what a
// screen reader says when it gets the focus proves that the speech capture
// works, before the program itself is heard through it.
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>

namespace {

// Qt joins the accessibility bus a moment after start; a window that takes
// the focus before then is never told to the screen reader. So this one
// shows only once Qt has joined, after it has learnt what the reader hears.
class ShowWhenHeard : public QAccessible::ActivationObserver {
public:
    explicit ShowWhenHeard(QLineEdit& edit)
        : m_edit(edit)
    {
    }
    void accessibilityActiveChanged(bool active) override
    {
        if (active)
            QTimer::singleShot(0, &m_edit, [this] {
                m_edit.show();
                m_edit.activateWindow();
            });
    }

private:
    QLineEdit& m_edit;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    QLineEdit edit;
    edit.setAccessibleName(QString::fromUtf8(argv[1]));
    ShowWhenHeard showWhenHeard(edit);
    QAccessible::installActivationObserver(&showWhenHeard);
    if (QAccessible::isActive())
        showWhenHeard.accessibilityActiveChanged(true);
    const int status = QApplication::exec();
    QAccessible::removeActivationObserver(&showWhenHeard);
    return status;
}
