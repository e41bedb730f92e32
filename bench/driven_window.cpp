// SPDX-License-Identifier: GPL-3.0-or-later

#include "driven_window.h"

#include "widgets/click_label.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

namespace {

// Answer gives up and ends the process if the next problem has not been painted within ten
// seconds.
constexpr int kGiveUpMs = 10000;

} // namespace

TermPaintWatcher::TermPaintWatcher(QLabel& firstTerm, QLabel& secondTerm)
    : m_firstTerm(firstTerm)
    , m_secondTerm(secondTerm)
{
    // Every paint of either label records the text it painted; the filter returns false, so the
    // labels still paint as usual.
    m_firstTerm.installEventFilter(this);
    m_secondTerm.installEventFilter(this);
}

bool TermPaintWatcher::Shows(const Problem& problem) const
{
    // The check compares painted text with the terms in decimal, so a problem with the same terms
    // as the last counts as shown at once, as it should, because unchanged labels are not
    // repainted.
    return m_firstPainted == QString::number(problem.FirstTerm) &&
        m_secondPainted == QString::number(problem.SecondTerm);
}

bool TermPaintWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        if (watched == &m_firstTerm)
            m_firstPainted = m_firstTerm.text();
        else if (watched == &m_secondTerm)
            m_secondPainted = m_secondTerm.text();
    }
    return false;
}

DrivenWindow::DrivenWindow()
    : m_form(m_sounds)
    , m_terms(*m_form.Ui().ElsoTag, *m_form.Ui().MasodikTag)
{
    m_form.show();
    // The drill must already have started, or State().Current would hold no problem for Answer to
    // read.
    if (!QTest::qWaitForWindowActive(&m_form) || !m_form.DrillStarted())
        qFatal("the window did not become active");
}

std::int64_t DrivenWindow::Answer()
{
    const Problem asked = m_form.State().Current;
    // From the fixed seed, m_right comes out true four times in five; a wrong answer is the right
    // one plus one.
    QTest::keyClicks(m_form.Ui().Eredmeny, QString::number(m_right(m_chance) ? asked.Answer : asked.Answer + 1));
    // The typed digits are painted before the clock starts.
    QCoreApplication::processEvents();
    // This count is taken before Enter is pressed; if it is unchanged afterwards, the press did
    // not pose a new problem.
    const std::int32_t posed = m_form.State().QuestionCount;
    QWindow* window = m_form.windowHandle();
    QElapsedTimer clock;
    clock.start();
    QTest::keyPress(window, Qt::Key_Return);
    // The check has run by now, so the next problem is already current.
    if (m_form.State().QuestionCount == posed)
        qFatal("Enter was not taken as an answer");
    while (!m_terms.Shows(m_form.State().Current)) {
        QCoreApplication::processEvents();
        if (clock.elapsed() > kGiveUpMs)
            qFatal("the next problem was not painted within %d ms", kGiveUpMs);
    }
    const std::int64_t elapsed = clock.nsecsElapsed();
    // The key is released only after the clock is read, so handling the release stays out of the
    // figure.
    QTest::keyRelease(window, Qt::Key_Return);
    return elapsed;
}
