// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form1/form1.h"
#include "recording_sound_cue_player.h"

#include "random_source.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <deque>
#include <functional>
#include <memory>

// Hands out the queued values, then 0: an addition 0+1, a subtraction 1-1.
class QueuedOrZeroRandomSource final : public RandomSource {
public:
    std::int32_t Random(std::int32_t n) override
    {
        if (m_values.empty() || n < 1)
            return 0;
        const std::int32_t value = m_values.front();
        m_values.pop_front();
        return value % n;
    }
    void Seed(std::uint32_t) override {}

    void Queue(std::initializer_list<std::int32_t> values) { m_values.insert(m_values.end(), values); }

private:
    std::deque<std::int32_t> m_values;
};

// A window made afresh for each test, with recorded sounds and scripted chance.
class Form1Fixture {
public:
    Form1Fixture()
    {
        auto random = std::make_unique<QueuedOrZeroRandomSource>();
        m_random = random.get();
        m_form = std::make_unique<TForm1>(m_sounds, std::move(random));
    }

    TForm1& Form() { return *m_form; }
    const Form1Controls& Ui() { return m_form->Ui(); }
    RecordingSoundCuePlayer& Sounds() { return m_sounds; }
    QueuedOrZeroRandomSource& Random() { return *m_random; }

    // Shows the window and waits for the activation that starts the drill.
    bool ShowActive()
    {
        m_form->show();
        return QTest::qWaitForWindowActive(m_form.get()) && m_form->DrillStarted();
    }

    // Types the text and Enter into the answer field, as a child would.
    void Answer(const QString& text)
    {
        QTest::keyClicks(Ui().Eredmeny, text);
        QTest::keyClick(Ui().Eredmeny, Qt::Key_Return);
    }

    QString RightAnswer() const { return QString::number(m_form->State().Current.Answer); }

private:
    RecordingSoundCuePlayer m_sounds;
    QueuedOrZeroRandomSource* m_random = nullptr;
    std::unique_ptr<TForm1> m_form;
};

// Runs `act` on the next message box as soon as it is open, polling the
// event loop for up to five seconds.
inline void WhenMessageBoxOpens(std::function<void(QMessageBox&)> act, int attemptsLeft = 500)
{
    QTimer::singleShot(10, qApp, [act = std::move(act), attemptsLeft]() mutable {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box != nullptr && box->isVisible() && QApplication::activeWindow() == box) {
            act(*box);
        } else if (attemptsLeft > 0) {
            WhenMessageBoxOpens(std::move(act), attemptsLeft - 1);
        }
    });
}

inline QAbstractButton* ButtonCaptioned(QMessageBox& box, const QString& caption)
{
    for (QAbstractButton* button : box.buttons())
        if (button->text() == caption)
            return button;
    return nullptr;
}
