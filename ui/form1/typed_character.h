// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

class QKeyEvent;

// The character a key press types in a classic Windows edit control, where
// Ctrl with a letter types a control character (Ctrl+V is 22) and Ctrl with
// Backspace types 127. Nothing for keys that type no character (arrows,
// Delete, Shift+Insert...), which the control handles as its own commands.
std::optional<char32_t> TypedCharacter(const QKeyEvent& key);
