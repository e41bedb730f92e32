// SPDX-License-Identifier: GPL-3.0-or-later

// What the window takes from its controls before they see it: the answer
// field's characters, the focus moves and the presses that give the focus.
// (The window's shortcuts need no help: no control here claims their keys,
// and the input tests pin that on both the offscreen and the X11 platform.)
#include "form1/form1.h"

#include "form1/typed_character.h"

#include "answer_check.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTextEdit>

namespace {

bool SelectsAllOnEntry(Qt::FocusReason reason)
{
    switch (reason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        return true;
    default:
        return false;
    }
}

// Focus that goes to a popup or another window has not left the control.
bool LeavesControl(Qt::FocusReason reason)
{
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

// Only digits come in through an input method; Enter never does.
QString DigitsOnly(const QString& text)
{
    QString digits;
    for (const char32_t character : text.toUcs4()) {
        const KeyFilterResult filtered = AnswerKeyFilter(character);
        if (filtered.Key && !filtered.RunsCheck)
            digits += QString::fromUcs4(&character, 1);
    }
    return digits;
}

} // namespace

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (watched == m_ui.Eredmeny) {
            const std::optional<char32_t> typed = TypedCharacter(*static_cast<QKeyEvent*>(event));
            if (typed && !EredmenyKeyPress(*typed))
                return true;
        }
        break;
    case QEvent::InputMethod:
        if (watched == m_ui.Eredmeny) {
            auto* input = static_cast<QInputMethodEvent*>(event);
            input->setCommitString(DigitsOnly(input->commitString()), input->replacementStart(),
                                   input->replacementLength());
        }
        break;
    case QEvent::MouseButtonPress:
        // The range buttons and the track bar: the focus comes from the left button only.
        if (watched != m_ui.Eredmeny && watched != m_ui.Memo &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            static_cast<QWidget*>(watched)->setFocus(Qt::MouseFocusReason);
        break;
    case QEvent::FocusIn:
        if (watched == m_ui.Eredmeny && SelectsAllOnEntry(static_cast<QFocusEvent*>(event)->reason()))
            m_ui.Eredmeny->selectAll();
        break;
    case QEvent::FocusOut:
        // Run once the focus has settled where it went, so that screen readers
        // follow it on to the answer field rather than stopping half way.
        if (watched == m_ui.Memo && LeavesControl(static_cast<QFocusEvent*>(event)->reason()))
            QMetaObject::invokeMethod(this, &TForm1::MemoExit, Qt::QueuedConnection);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::MemoExit()
{
    FocusAnswerField();
}
