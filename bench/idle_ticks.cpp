// SPDX-License-Identifier: GPL-3.0-or-later

// What the idle window costs per tick, on the platform it runs on.
//
// Under `valgrind --tool=callgrind --collect-atstart=no` each kind of tick is
// collected on its own and dumped under its name. With --paints it instead
// lists, per kind of tick, the widgets that were painted, and counts the
// needless paints: those after which not one pixel of the window in the
// painted area differs.
#include "driven_window.h"

#include <QApplication>
#include <QImage>
#include <QMap>
#include <QPaintEvent>
#include <QTimer>

#include <valgrind/callgrind.h>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kSeconds = 10;
constexpr int kRefreshesPerSecond = 10;

enum class Tick { Refresh, Second, RefreshAfterSecond };
constexpr const char* kTickNames[] = {"refresh", "second", "refresh-after-second"};

QString NameOf(const QObject& object)
{
    return object.objectName().isEmpty() ? QString::fromLatin1(object.metaObject()->className()) : object.objectName();
}

// Records the paints of the window and all its widgets while it listens.
class PaintAudit : public QObject {
public:
    explicit PaintAudit(QWidget& window)
        : m_window(window)
    {
        window.installEventFilter(this);
        for (QWidget* child : window.findChildren<QWidget*>())
            child->installEventFilter(this);
    }

    void Audit(Tick kind, const std::function<void()>& tick)
    {
        const QImage before = m_window.grab().toImage();
        m_painted.clear();
        m_listening = true;
        tick();
        m_listening = false;
        const QImage after = m_window.grab().toImage();
        Totals& totals = m_totals[static_cast<int>(kind)];
        ++totals.ticks;
        for (auto painted = m_painted.cbegin(); painted != m_painted.cend(); ++painted) {
            const QString name = NameOf(*painted.key());
            totals.paints[name] += 1;
            const QRegion area = painted.value().translated(painted.key()->mapTo(&m_window, QPoint()));
            if (SamePixels(before, after, area))
                totals.needless << name;
        }
    }

    void Print() const
    {
        for (int kind = 0; kind < 3; ++kind) {
            const Totals& totals = m_totals[kind];
            std::printf("ticks %s %d\n", kTickNames[kind], totals.ticks);
            for (auto paints = totals.paints.cbegin(); paints != totals.paints.cend(); ++paints)
                std::printf("painted %s %s %d\n", kTickNames[kind], qPrintable(paints.key()), paints.value());
            std::printf("needless %s %lld %s\n", kTickNames[kind], static_cast<long long>(totals.needless.size()),
                        qPrintable(totals.needless.join(u',')));
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_listening && event->type() == QEvent::Paint)
            m_painted[static_cast<QWidget*>(watched)] += static_cast<QPaintEvent*>(event)->region();
        return false;
    }

private:
    struct Totals {
        int ticks = 0;
        QMap<QString, int> paints;
        QStringList needless;
    };

    static bool SamePixels(const QImage& before, const QImage& after, const QRegion& area)
    {
        for (const QRect& rect : area.intersected(before.rect()))
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                for (int x = rect.left(); x <= rect.right(); ++x)
                    if (before.pixel(x, y) != after.pixel(x, y))
                        return false;
        return true;
    }

    QWidget& m_window;
    QMap<QWidget*, QRegion> m_painted;
    bool m_listening = false;
    Totals m_totals[3];
};

// Ten seconds of idle ticks in the order the timers give them; `run` is
// handed each tick with its kind.
void IdleSeconds(TForm1& form, const std::function<void(Tick, const std::function<void()>&)>& run)
{
    const auto refresh = [&form] {
        form.SzovegMozogTimerTimer();
        QCoreApplication::processEvents();
    };
    const auto second = [&form] {
        form.MennyiIdoTimerTimer();
        QCoreApplication::processEvents();
    };
    for (int s = 0; s < kSeconds; ++s) {
        run(Tick::Second, second);
        run(Tick::RefreshAfterSecond, refresh);
        for (int r = 1; r < kRefreshesPerSecond; ++r)
            run(Tick::Refresh, refresh);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // The answer field's caret blinks on a timer of its own, which is no tick.
    QApplication::setCursorFlashTime(0);
    const bool paints = QCoreApplication::arguments().contains(QStringLiteral("--paints"));
    DrivenWindow window;
    TForm1& form = window.Form();
    // The ticks are called here, one at a time, instead.
    form.Ui().SzovegMozogTimer->stop();
    form.Ui().MennyiIdoTimer->stop();
    // An answer on screen and a round of ticks, so caches are warm.
    window.Answer();
    IdleSeconds(form, [](Tick, const std::function<void()>& tick) { tick(); });

    if (paints) {
        PaintAudit audit(form);
        IdleSeconds(form, [&audit](Tick kind, const std::function<void()>& tick) { audit.Audit(kind, tick); });
        audit.Print();
        return 0;
    }
    for (const Tick collected : {Tick::Refresh, Tick::Second, Tick::RefreshAfterSecond}) {
        CALLGRIND_ZERO_STATS;
        IdleSeconds(form, [collected](Tick kind, const std::function<void()>& tick) {
            if (kind != collected) {
                tick();
                return;
            }
            CALLGRIND_TOGGLE_COLLECT;
            tick();
            CALLGRIND_TOGGLE_COLLECT;
        });
        CALLGRIND_DUMP_STATS_AT(kTickNames[static_cast<int>(collected)]);
    }
    return 0;
}
