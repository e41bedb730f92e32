// SPDX-License-Identifier: GPL-3.0-or-later

// Posing problems, judging answers, the mode and range controls.
#include "form1/form1.h"
#include "form1/form1_design.h"
#include "form1/utf8_text.h"

#include "accessibility/accessibility.h"
#include "form1/journal.h"
#include "form1/message_boxes.h"
#include "form1/window_shape.h"
#include "widgets/click_label.h"
#include "widgets/pie_gauge.h"

#include "answer_check.h"
#include "problem_generator.h"
#include "sound_cue_player.h"
#include "title_scroller.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextEdit>

#include <variant>

void TForm1::FormActivate()
{
    m_drillStarted = true;
    const Problem first = StartDrill(m_state, *m_random, ClockSeed());
    RoundWindowCorners(*this);
    RoundWindowCorners(*m_ui.Memo);
    InsetJournalText(*m_ui.Memo);
    m_ui.Memo->clear();
    ShowOperator(DrillMode::Addition);
    WriteCounters();
    // The focus comes to the answer field with the window, and a screen
    // reader reads the first problem there as the field's name: said once,
    // and the range not at all.
    WithoutAccessibilityEvents([&] {
        m_ui.Szamkor10->setChecked(true);
        ShowProblem(DrillMode::Addition, first);
    });
    FocusAnswerField();
    // Qt hands the field the focus before this activation reaches the window,
    // and a screen reader that joined in between never hears of it.
    TellFocusSoon();
    m_sounds.PlaySoundCue(SoundCue::Indulok);
}

NumberRange TForm1::SelectedRange() const
{
    if (m_ui.Szamkor20->isChecked())
        return NumberRange::Twenty;
    if (m_ui.Szamkor100->isChecked())
        return NumberRange::Hundred;
    return NumberRange::Ten;
}

void TForm1::ShowProblem(DrillMode mode, const Problem& problem, SpokenKind kind, const QString& lead)
{
    m_ui.Almas->setText(FromUtf8(OperatorSign(mode)));
    for (std::size_t i = 0; i < m_ui.Kep.size(); ++i) {
        m_ui.Kep[i]->hide();
        m_ui.Image[i]->hide();
    }
    const bool smallRange = SelectedRange() == NumberRange::Ten;
    // Fixed in the size hints too, so no window manager resizes or maximises it.
    setFixedSize(width(), smallRange ? kWindowHeightSmallRange : kWindowHeightLargeRange);
    RoundWindowCorners(*this);
    // The hidden pictures and a new height reach the screen at once. Only
    // what changed is painted: the rest of the window is already there.
    QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
    m_ui.ElsoTag->setText(QString::number(problem.FirstTerm));
    m_ui.MasodikTag->setText(QString::number(problem.SecondTerm));
    SayProblem(
        QStringLiteral("%1 %2 %3 =").arg(problem.FirstTerm).arg(FromUtf8(OperatorSign(mode))).arg(problem.SecondTerm),
        kind, lead);
    if (!smallRange)
        return;
    for (std::size_t i = 0; i < m_ui.Kep.size(); ++i) {
        m_ui.Kep[i]->setVisible(std::cmp_less(i, problem.FirstTerm));
        m_ui.Image[i]->setVisible(std::cmp_less(i, problem.SecondTerm));
    }
}

// The child answers in this field, so a screen reader hears the problem
// there, after what has just become of the last one.
void TForm1::SayProblem(const QString& problem, SpokenKind kind, const QString& lead)
{
    NameAndSpeak(*m_ui.Eredmeny, problem, {kind, lead.isEmpty() ? problem : lead + QStringLiteral(". ") + problem});
}

void TForm1::SayProblemAgain(SpokenKind kind, const QString& lead)
{
    SayProblem(m_ui.Eredmeny->accessibleName(), kind, lead);
}

// Briefly, in the words of the radio button's hint; the problem stays.
void TForm1::SayRange(const QRadioButton& radio)
{
    SpeakIfFocused(*m_ui.Eredmeny, {SpokenKind::Range, radio.toolTip()});
}

namespace {

int MitLeft(DrillMode mode)
{
    switch (mode) {
    case DrillMode::Addition:
        return kMitLeftAddition;
    case DrillMode::Subtraction:
        return kMitLeftSubtraction;
    }
    return kMitLeftAddition;
}

} // namespace

void TForm1::ShowOperator(DrillMode mode)
{
    m_ui.Mit->setText(FromUtf8(OperatorSign(mode)));
    m_ui.Mit->move(MitLeft(mode), m_ui.Mit->y());
}

void TForm1::WriteCounters()
{
    const CounterReadouts counters = ReadCounters(m_state);
    m_ui.JoSzoveg->setText(QString::number(counters.Right));
    m_ui.RosszSzoveg->setText(QString::number(counters.Wrong));
    m_ui.Osszszoveg->setText(QString::number(counters.Total));
    m_ui.IdotulSzoveg->setText(QString::number(counters.OverTime));
}

void TForm1::GeneralasClick()
{
    ShowProblem(DrillMode::Addition, GenerateProblem(m_state, *m_random, DrillMode::Addition, SelectedRange()));
}

void TForm1::GeneralasKivonClick()
{
    ShowProblem(DrillMode::Subtraction, GenerateProblem(m_state, *m_random, DrillMode::Subtraction, SelectedRange()));
}

// Checks the answer of either mode: the engine reads the mode from the state.
void TForm1::EllenorzesClick()
{
    const CheckOutcome outcome = CheckAnswer(m_state, *m_random, SelectedRange(), m_ui.Eredmeny->text().toStdString());
    if (const auto* error = std::get_if<ConversionError>(&outcome)) {
        ShowConversionError(*this, windowTitle(), FromUtf8(error->Message));
        return;
    }
    const auto* judged = std::get_if<JudgedAnswer>(&outcome);
    if (judged == nullptr)
        return;
    AppendJournalLine(*m_ui.Memo, FromUtf8(judged->JournalLine), judged->JournalRgb);
    if (judged->PlaysWrongCue)
        m_sounds.PlaySoundCue(SoundCue::NaNe);
    // Unlike clear(), also drops the undo history, which would grow with every answer.
    m_ui.Eredmeny->setText(QString());
    m_ui.Kor->setValue(judged->SuccessPercent);
    ShowProblem(m_state.Mode, judged->NextProblem, SpokenKind::Verdict,
                CaptionWords(judged->Right ? *m_ui.Label4 : *m_ui.Label5));
}

// The subtraction twin of the check, which needs none of its own.
void TForm1::EllenorzesKivonClick()
{
    EllenorzesClick();
}

bool TForm1::EredmenyKeyPress(char32_t key)
{
    const KeyFilterResult filtered = AnswerKeyFilter(key);
    if (filtered.RunsCheck)
        EllenorzesClick();
    return filtered.Key.has_value();
}

void TForm1::SwitchTo(DrillMode mode)
{
    ShowOperator(mode);
    ShowProblem(mode, SwitchMode(m_state, *m_random, mode, SelectedRange()));
    FocusAnswerField();
}

void TForm1::KivonSzovegClick()
{
    SwitchTo(DrillMode::Subtraction);
}

void TForm1::OsszeadSzovegClick()
{
    SwitchTo(DrillMode::Addition);
}

void TForm1::UjrakepClick()
{
    ResetCounters(m_state);
    WriteCounters();
    SayProblemAgain(SpokenKind::Reset);
}

void TForm1::SelectRange(QRadioButton& radio)
{
    radio.setChecked(true);
    FocusAnswerField();
}

void TForm1::N10esszmr1Click()
{
    SelectRange(*m_ui.Szamkor10);
}

void TForm1::N20asszmkr1Click()
{
    SelectRange(*m_ui.Szamkor20);
}

void TForm1::N100asszmkr1Click()
{
    SelectRange(*m_ui.Szamkor100);
}

void TForm1::SzamkorBoxClick()
{
    const QString title = FromUtf8(FullTitle(SelectedRange()));
    m_ui.Label2->setText(title);
    // Heard whole, not as the scrolled caption of the moment.
    m_ui.Label2->setAccessibleName(title);
    FocusAnswerField();
}

void TForm1::FocusAnswerField()
{
    m_ui.Eredmeny->setFocus(Qt::OtherFocusReason);
}
