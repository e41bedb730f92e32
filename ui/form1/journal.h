// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRgb>

class QString;
class QTextEdit;

// The journal keeps the newest kJournalLineLimit lines at least. The oldest
// go kJournalTrimLines at a time: the text box lays the whole journal out
// again when lines leave at its top, so that should be rare. A run of any
// length then costs the same memory and time per answer.
inline constexpr int kJournalLineLimit = 10000;
inline constexpr int kJournalTrimLines = 1000;

// Sets the journal's text 5 px in from every edge, inside its rounded corners.
void InsetJournalText(QTextEdit& memo);

// Appends a line and a line break at the very end of the journal, in the
// colour, wherever the child's own caret is. A caret at the end stays there
// and keeps the new line in view; one elsewhere is left alone. Ctrl+Z in the
// journal does not take the program's lines back.
void AppendJournalLine(QTextEdit& memo, const QString& line, QRgb color);
