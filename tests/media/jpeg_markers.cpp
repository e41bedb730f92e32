// SPDX-License-Identifier: GPL-3.0-or-later

#include "jpeg_markers.h"

QList<JpegSegment> JpegHeaderSegments(const QByteArray& jpeg)
{
    QList<JpegSegment> segments;
    // Without the SOI marker at the start, the list stays empty.
    if (!jpeg.startsWith("\xFF\xD8"))
        return segments;
    qsizetype at = 2;
    while (at + 4 <= jpeg.size() && static_cast<uchar>(jpeg[at]) == 0xFF) {
        const int marker = static_cast<uchar>(jpeg[at + 1]);
        // The big-endian length counts its own two bytes, so the payload is length - 2 bytes. For
        // example, length 16 at offset 2 gives 14 bytes, and the next marker is at 20.
        const int length = static_cast<uchar>(jpeg[at + 2]) << 8 | static_cast<uchar>(jpeg[at + 3]);
        if (length < 2)
            break;
        segments.append({marker, at, jpeg.mid(at + 4, length - 2)});
        // Entropy-coded data follows SOS, not more segments, so reading stops there.
        if (marker == 0xDA)
            break;
        at += 2 + length;
    }
    return segments;
}
