// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility/accessibility.h"

#include "accessibility/accessible_click_label.h"
#include "accessibility/accessible_pie_gauge.h"
#include "accessibility/accessible_seconds_slider.h"
#include "accessibility/accessible_window.h"
#ifdef TERNAVIK_ATSPI
#include "accessibility/atspi_name_change.h"
#endif
#include "accessibility/speak_at_focus.h"
#include "accessibility/spoken.h"
#include "widgets/click_label.h"
#include "widgets/pie_gauge.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QSlider>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace {

QAccessibleInterface* CreateInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("ClickLabel"))
        return new AccessibleClickLabel(*qobject_cast<ClickLabel*>(object));
    if (className == QLatin1String("PieGauge"))
        return new AccessiblePieGauge(*qobject_cast<PieGauge*>(object));
    // The window's one slider, the allowance in seconds.
    if (className == QLatin1String("QSlider") && object->objectName() == QLatin1String("TimerTrack"))
        return new AccessibleSecondsSlider(*qobject_cast<QSlider*>(object));
    if (className == QLatin1String("TForm1"))
        return new AccessibleWindow(*qobject_cast<QWidget*>(object));
    return nullptr;
}

// Qt joins the accessibility bus a moment after start, and the window may
// have taken the focus by then: what happened before was never told. Once Qt
// has joined, screen readers hear where the focus is.
class FocusRetold : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override
    {
        // Queued: Qt learns which events screen readers listen to only after
        // it has told its observers.
        if (active)
            TellFocusSoon();
    }
};

} // namespace

void InstallAccessibility()
{
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(&CreateInterface);
        static FocusRetold focusRetold;
        QAccessible::installActivationObserver(&focusRetold);
        return true;
    }();
}

void TellFocusSoon()
{
    QTimer::singleShot(0, qApp, [] {
        if (QWidget* focus = QApplication::focusWidget()) {
            QAccessibleEvent event(focus, QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
        }
    });
}

QString NameOrHint(const QWidget& widget)
{
    return widget.accessibleName().isEmpty() ? widget.toolTip() : widget.accessibleName();
}

namespace {

bool g_silent = false;

} // namespace

void WithoutAccessibilityEvents(const std::function<void()>& change)
{
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler([](QAccessibleEvent*) {});
    const bool wasSilent = std::exchange(g_silent, true);
    change();
    g_silent = wasSilent;
    QAccessible::installUpdateHandler(previous);
}

namespace {

#ifdef TERNAVIK_SPEAKS_AT_FOCUS
void SpeakWhileListening(QWidget& widget, const Spoken& spoken)
{
    if (QAccessible::isActive())
        SpeakAtFocus(widget, spoken);
}

SpokenDelivery g_delivery = &SpeakWhileListening;
#else
// Heard only as the widget's name, when the focus comes to it.
SpokenDelivery g_delivery = nullptr;
#endif

} // namespace

SpokenDelivery InstallSpokenDelivery(SpokenDelivery delivery)
{
    return std::exchange(g_delivery, delivery);
}

void SpeakIfFocused(QWidget& widget, const Spoken& spoken)
{
    // Elsewhere it is heard when the focus comes to the widget.
    if (!g_silent && widget.hasFocus() && g_delivery != nullptr)
        g_delivery(widget, spoken);
}

void NameAndSpeak(QWidget& widget, const QString& name, const Spoken& spoken)
{
    // Qt's own event would carry no words, or with a later Qt the bare name,
    // which a screen reader would say besides the words below.
    WithoutAccessibilityEvents([&] { widget.setAccessibleName(name); });
    SpeakIfFocused(widget, spoken);
#ifdef TERNAVIK_ATSPI
    // Last, after words that may have gone as names themselves: a screen
    // reader's copy of the name is dropped, so where-am-I reads the problem
    // on screen now, not the one its copy was made of.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
    if (!g_silent && QAccessible::isActive() && accessible != nullptr)
        SendNameChangeWithoutName(*accessible);
#endif
}

QString CaptionWords(const QLabel& caption)
{
    QString words = caption.text();
    if (words.endsWith(u':'))
        words.chop(1);
    return words;
}
