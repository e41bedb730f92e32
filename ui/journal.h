#pragma once

#include <QRgb>

class QString;
class QTextEdit;

// Appends a line and a line break at the very end of the journal, in the
// colour, wherever the child's own caret is. A caret at the end stays there
// and keeps the new line in view; one elsewhere is left alone.
void AppendJournalLine(QTextEdit& memo, const QString& line, QRgb color);
