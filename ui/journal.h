#pragma once

#include <QRgb>

class QString;
class QTextEdit;

// The journal keeps this many of the newest lines; older ones make way, so
// a run of any length costs the same memory and time per answer.
inline constexpr int kJournalLineLimit = 10000;

// Sets the journal's limit. The program's lines cannot be undone: Ctrl+Z in
// the journal does not take an answer's line back.
void LimitJournal(QTextEdit& memo);

// Appends a line and a line break at the very end of the journal, in the
// colour, wherever the child's own caret is. A caret at the end stays there
// and keeps the new line in view; one elsewhere is left alone.
void AppendJournalLine(QTextEdit& memo, const QString& line, QRgb color);
