// The two timers, the title line and the allowance.
#include "form1.h"
#include "utf8_text.h"

#include "click_label.h"
#include "widget_colors.h"
#include "design_colors.h"

#include "timekeeping.h"
#include "title_scroller.h"

#include <QProgressBar>
#include <QSlider>
#include <QTimer>

#include <algorithm>

// Every write below costs nothing when the value has not changed.
void TForm1::SzovegMozogTimerTimer()
{
    // Until the drill has started, the read-outs keep whatever they show.
    if (!m_drillStarted)
        return;
    m_ui.Miota->setText(FromUtf8(FormatElapsed(m_state.ElapsedMs)));
    m_ui.ElteltIdo->setText(FromUtf8(SecondsText(m_state.QuestionSeconds)));
    WriteCounters();
    // Subtraction makes the Kivon caption white and the Összead caption yellow; any other mode
    // gets the reverse.
    const bool subtraction = m_state.Mode == DrillMode::Subtraction;
    SetForegroundColor(*m_ui.KivonSzoveg, subtraction ? DesignColor::White : DesignColor::Yellow);
    SetForegroundColor(*m_ui.OsszeadSzoveg, subtraction ? DesignColor::Yellow : DesignColor::White);
    setToolTip(subtraction ? QStringLiteral("Kivonás") : QStringLiteral("Összeadás"));
    // The label's current text is rotated, so each tick moves on from where the last one stopped;
    // the window title copies it.
    const QString title = FromUtf8(RotateTitle(m_ui.Label2->text().toStdString()));
    m_ui.Label2->setText(title);
    setWindowTitle(title);
    const int limit = m_ui.TimerTrack->value();
    // The maximum follows the slider on every tick, and the value is clamped into 0..limit: 75
    // seconds against a limit of 60 shows a full bar.
    m_ui.ProgressBar->setMaximum(limit);
    m_ui.ProgressBar->setValue(std::clamp(m_state.QuestionSeconds, 0, limit));
}

void TForm1::MennyiIdoTimerTimer()
{
    // The slider is read again each second, so moving it takes effect at the next tick.
    if (m_drillStarted)
        SecondTick(m_state, m_ui.TimerTrack->value());
}

void TForm1::Label2Click()
{
    // A click freezes the scrolling on the whole title for the selected range; a double click
    // restarts it from there.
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
    // The read-out beside the slider is rewritten, then the focus returns to the answer field so
    // typing can go on.
    m_ui.MennyiIdoLbl->setText(FromUtf8(TimeLimitChanged(m_ui.TimerTrack->value())));
    FocusAnswerField();
}
