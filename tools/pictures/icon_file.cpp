// SPDX-License-Identifier: GPL-3.0-or-later

#include "icon_file.h"

#include <cstdio>

IconFile::IconFile(const QString& path)
    : m_file(path)
{
    // A failed open is reported here, and m_open stays false.
    m_open = m_file.open(QIODevice::WriteOnly) || Fail();
    m_out.setDevice(&m_file);
    m_out.setByteOrder(QDataStream::LittleEndian);
}

bool IconFile::Finish()
{
    // The flush is tried only when the stream is still Ok; either failure is reported once.
    return (m_out.status() == QDataStream::Ok && m_file.flush()) || Fail();
}

bool IconFile::Fail()
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(m_file.fileName()), qPrintable(m_file.errorString()));
    return false;
}
