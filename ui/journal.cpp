#include "journal.h"

#include <QTextCursor>
#include <QTextEdit>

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
