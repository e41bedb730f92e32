#include "journal.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

void LimitJournal(QTextEdit& memo)
{
    // The block after the last line break is empty; it does not count.
    // Qt turns the undo history off with any limit.
    memo.document()->setMaximumBlockCount(kJournalLineLimit + 1);
}

void AppendJournalLine(QTextEdit& memo, const QString& line, QRgb color)
{
    const bool caretAtEnd = memo.textCursor().atEnd();
    QTextCursor end(memo.document());
    end.movePosition(QTextCursor::End);
    QTextCharFormat format;
    format.setForeground(QColor(color));
    end.insertText(line + QChar(u'\n'), format);
    if (caretAtEnd)
        memo.ensureCursorVisible();
}
