// What the window takes from its controls before they see it: its
// shortcuts, the answer field's characters and the focus moves.
#include "form1.h"

#include "typed_character.h"

#include "answer_check.h"

#include <QAction>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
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

bool TForm1::IsWindowShortcut(const QKeyEvent& key) const
{
    const QKeySequence pressed(key.keyCombination());
    for (const QAction* action : actions())
        if (!action->shortcut().isEmpty() && action->shortcut() == pressed)
            return true;
    return false;
}

// The key of a window shortcut with other modifiers (Shift+F1, Ctrl+Shift+K):
// no shortcut, whatever the platform's shortcut matching would make of it.
bool TForm1::ClaimsWindowShortcutKey(const QKeyEvent& key) const
{
    for (const QAction* action : actions()) {
        const QKeySequence shortcut = action->shortcut();
        if (shortcut.count() == 1 && shortcut[0].key() == key.key())
            return true;
    }
    return false;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (IsWindowShortcut(*key)) {
            // Not accepted: the control keeps its hands off, the shortcut runs.
            key->ignore();
            return true;
        }
        if (ClaimsWindowShortcutKey(*key)) {
            key->accept();
            return true;
        }
        break;
    }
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
    case QEvent::FocusIn:
        if (watched == m_ui.Eredmeny && SelectsAllOnEntry(static_cast<QFocusEvent*>(event)->reason()))
            m_ui.Eredmeny->selectAll();
        break;
    case QEvent::FocusOut:
        if (watched == m_ui.Memo && LeavesControl(static_cast<QFocusEvent*>(event)->reason()))
            MemoExit();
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
