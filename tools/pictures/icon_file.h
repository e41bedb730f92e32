// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDataStream>
#include <QFile>
#include <QString>

// An .ico file being written: little-endian, as the format is. A file that
// cannot be opened or written is reported on stderr with its name.
class IconFile {
public:
    explicit IconFile(const QString& path);

    bool IsOpen() const { return m_open; }
    QDataStream& Out() { return m_out; }
    // Whether everything written reached the file.
    bool Finish();

private:
    bool Fail();

    QFile m_file;
    QDataStream m_out;
    bool m_open = false;
};
