// SPDX-License-Identifier: GPL-3.0-or-later

#include "clip_decoder.h"

#include <cstddef>
#include <cstdint>

// Any bytes give samples or nothing; the sanitizers catch the rest.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    DecodeClip(QByteArrayView(data, static_cast<qsizetype>(size)));
    return 0;
}
