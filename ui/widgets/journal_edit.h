// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTextEdit>

// The journal's text box. A paste brings in only what the box can take, so an
// empty clipboard or selection, or one that holds no text, pastes nothing:
// Qt 6.4's own paste crashes on data that has no format at all.
class JournalEdit : public QTextEdit {
    Q_OBJECT

public:
    explicit JournalEdit(QWidget* parent = nullptr);

protected:
    void insertFromMimeData(const QMimeData* source) override;
};
