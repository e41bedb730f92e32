// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>

// The markers of a JPEG's header segments, in file order, up to and including
// the first SOS (0xDA). Stops early on bytes that are not a marker.
struct JpegSegment {
    int marker;       // the byte after 0xFF
    qsizetype offset; // of the 0xFF
    QByteArray payload;
};
QList<JpegSegment> JpegHeaderSegments(const QByteArray& jpeg);
