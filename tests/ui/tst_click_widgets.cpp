// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/click_group_box.h"
#include "widgets/click_label.h"

#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Counts the mouse button events that reach the window behind the controls.
class MouseCounter : public QObject {
public:
    // Counts presses, releases and double clicks alike. init zeroes it, because the one counter
    // serves every test in turn.
    int presses = 0;

protected:
    // Returning false only watches; the event still reaches the window. A mouse event a child
    // ignores is passed on to its parent, so any count here means a control let a button event
    // fall through.
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            ++presses;
            break;
        default:
            break;
        }
        return false;
    }
};

// One synthetic mouse event. `inside` picks a point on the widget or one above and left of it.
struct MouseStep {
    QEvent::Type type;
    Qt::MouseButton button;
    bool inside;
};

void Send(QWidget& widget, const MouseStep& step)
{
    // (5, 5) lies on any widget larger than 5 px each way. (-20, -20) lies outside, so a release
    // there ends off the widget.
    const QPointF local = step.inside ? QPointF(5, 5) : QPointF(-20, -20);
    // A release holds no button any more, while a press or double click holds its own, as a real
    // mouse reports them.
    const Qt::MouseButtons held =
        step.type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(step.button);
    QMouseEvent event(step.type, local, widget.mapToGlobal(local), step.button, held, Qt::NoModifier);
    // sendEvent delivers at once through the application, so the spies and the counter are up to
    // date when it returns.
    QApplication::sendEvent(&widget, &event);
}

constexpr auto kPress = QEvent::MouseButtonPress;
constexpr auto kRelease = QEvent::MouseButtonRelease;
constexpr auto kDouble = QEvent::MouseButtonDblClick;

} // namespace

using MouseSteps = QList<MouseStep>;
// Lets QTest data columns carry lists of these steps.
Q_DECLARE_METATYPE(MouseStep)

class TestClickWidgets : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Deleting the previous window also deletes the controls each test created as its
        // children.
        m_window.reset(new QWidget);
        m_window->resize(200, 200);
        m_window->installEventFilter(&m_reachedWindow);
        m_reachedWindow.presses = 0;
        m_window->show();
    }

    void labelClicks_data()
    {
        QTest::addColumn<MouseSteps>("steps");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("doubleClicks");
        // clang-format off
        QTest::newRow("left click") << MouseSteps{{kPress, Qt::LeftButton, true}, {kRelease, Qt::LeftButton, true}} << 1 << 0;
        // Pressing on the label and releasing off it is no click.
        QTest::newRow("released outside") << MouseSteps{{kPress, Qt::LeftButton, true}, {kRelease, Qt::LeftButton, false}} << 0 << 0;
        // A release with no press before it is ignored.
        QTest::newRow("release without a press") << MouseSteps{{kRelease, Qt::LeftButton, true}} << 0 << 0;
        // Only the left button clicks; right and middle clicks emit nothing.
        QTest::newRow("right click") << MouseSteps{{kPress, Qt::RightButton, true}, {kRelease, Qt::RightButton, true}} << 0 << 0;
        QTest::newRow("middle click") << MouseSteps{{kPress, Qt::MiddleButton, true}, {kRelease, Qt::MiddleButton, true}} << 0 << 0;
        // Here the double-click event stands in for the second press, as Qt sends it. The first
        // pair is one click and the rest is one double click, with no second click.
        QTest::newRow("double click, second press as double")
            << MouseSteps{{kPress, Qt::LeftButton, true}, {kRelease, Qt::LeftButton, true},
                          {kDouble, Qt::LeftButton, true}, {kRelease, Qt::LeftButton, true}}
            << 1 << 1;
        // Here a plain press comes before the double-click event. It still yields one click and
        // one double, so the extra press is not counted as a second click.
        QTest::newRow("double click, second press before double")
            << MouseSteps{{kPress, Qt::LeftButton, true}, {kRelease, Qt::LeftButton, true}, {kPress, Qt::LeftButton, true},
                          {kDouble, Qt::LeftButton, true}, {kRelease, Qt::LeftButton, true}}
            << 1 << 1;
        // Without a double-click event, two press and release pairs are two clicks.
        QTest::newRow("two separate clicks")
            << MouseSteps{{kPress, Qt::LeftButton, true}, {kRelease, Qt::LeftButton, true},
                          {kPress, Qt::LeftButton, true}, {kRelease, Qt::LeftButton, true}}
            << 2 << 0;
        // clang-format on
    }
    void labelClicks()
    {
        QFETCH(MouseSteps, steps);
        QFETCH(int, clicks);
        QFETCH(int, doubleClicks);
        auto* label = new ClickLabel(m_window.get());
        // The label is 60 by 30, so (5, 5) falls on it.
        label->setGeometry(10, 10, 60, 30);
        label->show();
        QSignalSpy clickSpy(label, &ClickLabel::clicked);
        QSignalSpy doubleSpy(label, &ClickLabel::doubleClicked);

        for (const MouseStep& step : steps)
            Send(*label, step);

        QCOMPARE(clickSpy.count(), clicks);
        QCOMPARE(doubleSpy.count(), doubleClicks);
        // Zero in every row: the label consumes every button event, even the ones that emit
        // nothing, so none reaches the window.
        QCOMPARE(m_reachedWindow.presses, 0);
    }

    void groupBoxReportsClicksOnItsOwnArea()
    {
        auto* box = new ClickGroupBox(m_window.get());
        box->setGeometry(10, 10, 120, 100);
        auto* radio = new QRadioButton(QStringLiteral("10"), box);
        // The radio starts at (8, 20) in the box, so (5, 5) is on the box's own area, clear of it.
        radio->setGeometry(8, 20, 100, 25);
        box->show();
        QSignalSpy boxSpy(box, &QGroupBox::clicked);

        Send(*box, {kPress, Qt::LeftButton, true});
        Send(*box, {kRelease, Qt::LeftButton, true});
        QCOMPARE(boxSpy.count(), 1);

        // (8, 12) is on the radio. The radio takes the click, so the box's count stays at 1.
        QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, QPoint(8, 12));
        QVERIFY(radio->isChecked());
        QCOMPARE(boxSpy.count(), 1);

        // A right press, then a double click and release with no left press of their own, add no
        // click to the box.
        Send(*box, {kPress, Qt::RightButton, true});
        Send(*box, {kDouble, Qt::LeftButton, true});
        Send(*box, {kRelease, Qt::LeftButton, true});
        QCOMPARE(boxSpy.count(), 1);
        QCOMPARE(m_reachedWindow.presses, 0);
    }

    // A context menu request is no click: it must still reach the window.
    void contextMenuRequestsPassThrough()
    {
        auto* label = new ClickLabel(m_window.get());
        label->setGeometry(10, 10, 60, 30);
        int requests = 0;
        // With this policy the window emits customContextMenuRequested when a context menu event
        // reaches it.
        m_window->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(m_window.get(), &QWidget::customContextMenuRequested, this, [&requests] { ++requests; });
        // The event is sent to the label. The request is counted only if the label ignores the
        // event and Qt passes it up to the window.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), label->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(label, &event);
        QCOMPARE(requests, 1);
    }

private:
    std::unique_ptr<QWidget> m_window;
    MouseCounter m_reachedWindow;
};

QTEST_MAIN(TestClickWidgets)
#include "tst_click_widgets.moc"
