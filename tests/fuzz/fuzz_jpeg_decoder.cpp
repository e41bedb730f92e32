// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz_check.h"
#include "jpeg_decoder.h"

#include <cstddef>
#include <cstdint>

// Any bytes give either a picture or a reason, never both and never a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const DecodedJpeg decoded = DecodeJpeg(QByteArrayView(data, static_cast<qsizetype>(size)));
    FuzzCheck(decoded.Ok() != decoded.Image.isNull(), "exactly one of picture and error");
    if (decoded.Ok())
        FuzzCheck(decoded.Image.format() == QImage::Format_RGB32, "pictures come as RGB32");
    return 0;
}
