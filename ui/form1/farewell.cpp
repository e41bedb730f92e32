// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1/farewell.h"

#include <QCoreApplication>
#include <QEvent>
#include <QInputEvent>
#include <QWidget>

#include <algorithm>

namespace {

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

} // namespace

void SayFarewell(SoundCuePlayer& sounds, QWidget& window, FarewellClock& clock)
{
    using Clock = FarewellClock::Clock;
    const StillWindow still(window);
    Clock::duration startAllowance = kFarewellStartAllowance;
    for (const FarewellStep& step : kFarewellSteps) {
        const Clock::time_point asked = clock.Now();
        sounds.PlaySoundCue(step.Cue);
        clock.RunUntil(asked + startAllowance, [&] { return sounds.LatestCueStart() != CueStart::Pending; });
        const Clock::time_point looked = clock.Now();
        startAllowance -= std::min(startAllowance, looked - asked);
        // A clip still pending when the allowance ran out may start any moment.
        const Clock::time_point started = sounds.LatestCueStart() == CueStart::Never ? asked : looked;
        clock.RunUntil(started + step.Wait, {});
    }
}
