// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1/typed_character.h"

#include "answer_check.h"

#include <QKeyEvent>

std::optional<char32_t> TypedCharacter(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    // Ctrl+Alt is AltGr on Windows: it types the layout's third-level letter.
    const bool control = modifiers.testFlag(Qt::ControlModifier) && !modifiers.testFlag(Qt::AltModifier);
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Ctrl+Enter types a line feed, 10, while plain Enter gives kEnterKey.
        return control ? U'\n' : kEnterKey;
    case Qt::Key_Backspace:
        return control ? char32_t{127} : kBackspaceKey;
    default:
        break;
    }
    // Letters map from 1 up, so Ctrl+A is 1 and Ctrl+V is 86 - 65 + 1 = 22.
    if (control && key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z)
        return static_cast<char32_t>(key.key() - Qt::Key_A + 1);
    // Ctrl with any other key types nothing.
    if (control)
        return std::nullopt;
    const QString text = key.text();
    // No text, or text that starts with a control character such as Tab or Escape, means no typed
    // character.
    if (text.isEmpty() || !text.at(0).isPrint())
        return std::nullopt;
    // Only the first code point counts; toUcs4 joins a surrogate pair into one.
    return text.toUcs4().front();
}
