// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1/journal.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// The whole inset: it takes the place of QTextDocument's own margin.
constexpr qreal kJournalInset = 5;

void DropOldestLines(QTextDocument& document)
{
    // The block after the last line break is empty; it is no line.
    const int lines = document.blockCount() - 1;
    if (lines <= kJournalLineLimit + kJournalTrimLines)
        return;
    QTextCursor oldest(&document);
    oldest.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, lines - kJournalLineLimit);
    oldest.removeSelectedText();
}

} // namespace

void InsetJournalText(QTextEdit& memo)
{
    memo.document()->setDocumentMargin(kJournalInset);
}

void AppendJournalLine(QTextEdit& memo, const QString& line, QRgb color)
{
    const bool caretAtEnd = memo.textCursor().atEnd();
    QTextDocument& document = *memo.document();
    // Like the original edit box: a change the program makes cannot be
    // undone and ends the undo history of the child's own edits.
    document.setUndoRedoEnabled(false);
    QTextCursor end(&document);
    end.movePosition(QTextCursor::End);
    QTextCharFormat format;
    format.setForeground(QColor(color));
    end.insertText(line + QChar(u'\n'), format);
    DropOldestLines(document);
    document.setUndoRedoEnabled(true);
    if (caretAtEnd)
        memo.ensureCursorVisible();
}
