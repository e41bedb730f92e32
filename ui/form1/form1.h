// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "accessibility/spoken.h"
#include "form1/form1_controls.h"
#include "widgets/click_tracker.h"

#include "drill_state.h"
#include "random_source.h"

#include <QWidget>

#include <memory>

class SoundCuePlayer;
class QRadioButton;

// The program's one window. Its controls are reached through Ui() under
// their design names; its handlers carry the names of the events they were
// first made for (docs/glossary.md says what each name means). Where they live:
//   form1.cpp         FormCreate (a click on the bare window), the wiring of
//                     handlers, show and context menu
//   form1_design.cpp  the controls and their look (BuildForm1Design)
//   form1_drill.cpp   FormActivate (drill start), Generalas* (pose a problem),
//                     Ellenorzes* (check the answer), EredmenyKeyPress (the
//                     answer field's characters; Enter checks),
//                     KivonSzoveg/OsszeadSzoveg/Ujrakep clicks, the range menu
//                     (N*Click) and SzamkorBoxClick
//   form1_ticks.cpp   SzovegMozogTimerTimer, MennyiIdoTimerTimer, Label2
//                     clicks, TimerTrackChange
//   form1_events.cpp  the event filter (mouse and keys; typed_character.cpp
//                     turns a key into the character it types), MemoExit
//   form1_exit.cpp    the exit sequence: KilepKepClick, FormCloseQuery with
//                     the exit question (message_boxes.cpp); the farewell
//                     itself is SayFarewell (farewell.cpp)
//   window_shape.cpp  the rounded corners (RoundWindowCorners), set at drill
//                     start and again whenever posing a problem sets the height
//   journal.cpp       the journal Memo: its lines and its text inset
//   form1_accessible_names.cpp  names for screen readers
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(SoundCuePlayer& sounds,
                    std::unique_ptr<RandomSource> random = std::make_unique<MersenneRandomSource>(),
                    QWidget* parent = nullptr);
    ~TForm1() override;

    const Form1Controls& Ui() const { return m_ui; }
    const DrillState& State() const { return m_state; }
    bool DrillStarted() const { return m_drillStarted; }

    // Window heights once a problem is posed.
    static constexpr int kWindowHeightSmallRange = 334;
    static constexpr int kWindowHeightLargeRange = 225;

public slots:
    void FormActivate();
    void FormCreate();
    void KilepKepClick();
    void KivonSzovegClick();
    void OsszeadSzovegClick();
    void N10esszmr1Click();
    void N20asszmkr1Click();
    void N100asszmkr1Click();
    void SzamkorBoxClick();
    void Label2Click();
    void Label2DblClick();
    void UjrakepClick();
    void TimerTrackChange();
    void MemoExit();
    void SzovegMozogTimerTimer();
    void MennyiIdoTimerTimer();
    void GeneralasClick();
    void GeneralasKivonClick();
    void EllenorzesClick();
    void EllenorzesKivonClick();

public:
    // The character that reached the answer field; false drops it.
    bool EredmenyKeyPress(char32_t key);
    // Returns whether the close may go on.
    bool FormCloseQuery();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConnectHandlers();
    NumberRange SelectedRange() const;
    // `lead`, when given, is said before the new problem: the verdict on the last.
    void ShowProblem(DrillMode mode, const Problem& problem, SpokenKind kind = SpokenKind::Problem,
                     const QString& lead = {});
    void SayProblem(const QString& problem, SpokenKind kind, const QString& lead);
    void SayProblemAgain(SpokenKind kind, const QString& lead = {});
    void SayRange(const QRadioButton& radio);
    void ShowOperator(DrillMode mode);
    void SwitchTo(DrillMode mode);
    void WriteCounters();
    void SelectRange(QRadioButton& radio);
    void FocusAnswerField();

    Form1Controls m_ui;
    SoundCuePlayer& m_sounds;
    std::unique_ptr<RandomSource> m_random;
    DrillState m_state;
    bool m_drillStarted = false;
    bool m_askingToLeave = false;
    bool m_leaving = false;
    ClickTracker m_backgroundClicks;
};
