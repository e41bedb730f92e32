// SPDX-License-Identifier: GPL-3.0-or-later

// The two timers, the title line and the allowance.
#include "form1/form1.h"
#include "form1/utf8_text.h"

#include "accessibility/accessibility.h"
#include "form1/design_colors.h"
#include "form1/widget_colors.h"
#include "widgets/click_label.h"

#include "timekeeping.h"
#include "title_scroller.h"

#include <QProgressBar>
#include <QSlider>
#include <QTimer>

#include <algorithm>

namespace {

void SetTimeBar(QProgressBar& bar, int maximum, int position)
{
    if (bar.maximum() == maximum && bar.value() == position)
        return;
    // A progress bar paints on the spot when its value moves; held back, it
    // is painted in the one pass that shows the rest of the tick.
    bar.setUpdatesEnabled(false);
    // Screen readers would read each new position out on their own; the
    // seconds read-out beside it says the same when asked.
    WithoutAccessibilityEvents([&] {
        bar.setMaximum(maximum);
        bar.setValue(position);
    });
    bar.setUpdatesEnabled(true);
}

// The caption of the operation being practised is white, the other yellow;
// the window's tooltip names the operation.
void ShowMode(QWidget& window, QWidget& practised, QWidget& other, const QString& toolTip)
{
    SetForegroundColor(practised, DesignColor::White);
    SetForegroundColor(other, DesignColor::Yellow);
    // Unlike a label's text, a tooltip set to the same text still sends its
    // change event.
    if (window.toolTip() != toolTip)
        window.setToolTip(toolTip);
}

} // namespace

// Every write below is skipped, here or by Qt, when the value has not changed.
void TForm1::SzovegMozogTimerTimer()
{
    if (!m_drillStarted)
        return;
    m_ui.Miota->setText(FromUtf8(FormatElapsed(m_state.ElapsedMs)));
    m_ui.ElteltIdo->setText(FromUtf8(SecondsText(m_state.QuestionSeconds)));
    WriteCounters();
    switch (m_state.Mode) {
    case DrillMode::Addition:
        ShowMode(*this, *m_ui.OsszeadSzoveg, *m_ui.KivonSzoveg, QStringLiteral("Összeadás"));
        break;
    case DrillMode::Subtraction:
        ShowMode(*this, *m_ui.KivonSzoveg, *m_ui.OsszeadSzoveg, QStringLiteral("Kivonás"));
        break;
    }
    const QString title = FromUtf8(RotateTitle(m_ui.Label2->text().toStdString()));
    m_ui.Label2->setText(title);
    setWindowTitle(title);
    const int limit = m_ui.TimerTrack->value();
    SetTimeBar(*m_ui.ProgressBar, limit, std::clamp(m_state.QuestionSeconds, 0, limit));
}

void TForm1::MennyiIdoTimerTimer()
{
    if (!m_drillStarted)
        return;
    const int timeouts = m_state.TimeoutCount;
    SecondTick(m_state, m_ui.TimerTrack->value());
    if (m_state.TimeoutCount != timeouts)
        SayProblemAgain(SpokenKind::TimeOut, CaptionWords(*m_ui.Label6));
}

void TForm1::Label2Click()
{
    m_ui.SzovegMozogTimer->stop();
    m_ui.Label2->setText(FromUtf8(FullTitle(SelectedRange())));
}

void TForm1::Label2DblClick()
{
    m_ui.SzovegMozogTimer->start();
    m_ui.Label2->setText(FromUtf8(FullTitle(SelectedRange())));
    FocusAnswerField();
}

void TForm1::TimerTrackChange()
{
    m_ui.MennyiIdoLbl->setText(FromUtf8(TimeLimitChanged(m_ui.TimerTrack->value())));
    FocusAnswerField();
}
