// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/journal_edit.h"

JournalEdit::JournalEdit(QWidget* parent)
    : QTextEdit(parent)
{
}

void JournalEdit::insertFromMimeData(const QMimeData* source)
{
    // A null source, or one the box can't take, pastes nothing and never reaches the base paste.
    if (source != nullptr && canInsertFromMimeData(source))
        QTextEdit::insertFromMimeData(source);
}
