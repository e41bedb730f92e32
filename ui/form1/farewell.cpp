// SPDX-License-Identifier: GPL-3.0-or-later

#include "farewell.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QInputEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>

namespace {

using Clock = std::chrono::steady_clock;

// How often a wait for a clip's start looks at the player.
constexpr std::chrono::milliseconds kLookEvery{5};

// While it lives, drops what the child does and what the window would do by
// itself: input anywhere, and the timer ticks and queued calls of the window
// and everything it owns. Painting and the window system's own messages go
// on.
class StillWindow final : public QObject {
public:
    explicit StillWindow(QWidget& window)
        : m_window(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~StillWindow() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Shortcut:
        case QEvent::InputMethod:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return true;
        case QEvent::Timer:
        case QEvent::MetaCall:
            return OwnedByWindow(watched);
        default:
            return dynamic_cast<QInputEvent*>(event) != nullptr;
        }
    }

private:
    bool OwnedByWindow(const QObject* object) const
    {
        for (; object != nullptr; object = object->parent()) {
            if (object == &m_window)
                return true;
        }
        return false;
    }

    QWidget& m_window;
};

// Runs the event loop until `ready` holds or `deadline` has passed.
void RunEventsUntil(Clock::time_point deadline, const std::function<bool()>& ready)
{
    QEventLoop loop;
    QTimer look;
    look.setSingleShot(true);
    look.setTimerType(Qt::PreciseTimer);
    const auto done = [&] {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if ((ready && ready()) || left.count() <= 0)
            return true;
        look.start(ready ? std::min(left, kLookEvery) : left);
        return false;
    };
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    if (!done())
        loop.exec();
}

} // namespace

void SayFarewell(SoundCuePlayer& sounds, QWidget& window)
{
    const StillWindow still(window);
    Clock::duration startAllowance = kFarewellStartAllowance;
    for (const FarewellStep& step : kFarewellSteps) {
        const Clock::time_point asked = Clock::now();
        sounds.PlaySoundCue(step.Cue);
        RunEventsUntil(asked + startAllowance, [&] { return sounds.LatestCueStart() != CueStart::Pending; });
        const Clock::time_point looked = Clock::now();
        startAllowance -= std::min(startAllowance, looked - asked);
        // A clip still pending when the allowance ran out may start any moment.
        const Clock::time_point started = sounds.LatestCueStart() == CueStart::Never ? asked : looked;
        RunEventsUntil(started + step.Wait, {});
    }
}
