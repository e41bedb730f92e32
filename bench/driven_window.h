// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form1/form1.h"
#include "sdl_sound_cue_player.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <random>

class QLabel;

// Remembers what the two term labels last painted. A label whose text
// stays is not painted again: what it painted before is still on screen.
class TermPaintWatcher : public QObject {
public:
    TermPaintWatcher(QLabel& firstTerm, QLabel& secondTerm);

    bool Shows(const Problem& problem) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel& m_firstTerm;
    QLabel& m_secondTerm;
    QString m_firstPainted;
    QString m_secondPainted;
};

// The program's window as main() makes it, with its real sound player,
// shown and active with its drill started, answered as a child does: one
// answer in five wrong, the same ones every run.
class DrivenWindow {
public:
    // Ends the process when the window does not become active.
    DrivenWindow();

    TForm1& Form() { return m_form; }

    // Types an answer, then returns the nanoseconds from the Enter key press
    // to the end of the event pass that painted the next problem.
    std::int64_t Answer();

private:
    SdlSoundCuePlayer m_sounds;
    TForm1 m_form;
    TermPaintWatcher m_terms;
    std::mt19937 m_chance{20240601};
    std::bernoulli_distribution m_right{0.8};
};
