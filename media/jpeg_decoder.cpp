// SPDX-License-Identifier: GPL-3.0-or-later

#include "jpeg_decoder.h"

#include <csetjmp>
#include <cstdint>
#include <cstdio>

#include <jpeglib.h>

namespace {

// libjpeg's default error_exit ends the process; ours jumps back instead.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

ErrorManager& Manager(j_common_ptr info)
{
    // base is the first member, so libjpeg's pointer is also ours.
    return *reinterpret_cast<ErrorManager*>(info->err);
}

[[noreturn]] void ExitByJump(j_common_ptr info)
{
    ErrorManager& manager = Manager(info);
    (*info->err->format_message)(info, manager.message);
    std::longjmp(manager.jump, 1);
}

// Keeps the first warning (e.g. "Premature end of JPEG file") instead of
// printing it, since a warning means the picture came out damaged. Trace
// messages (level 0 and up) are dropped.
void NoteWarning(j_common_ptr info, int level)
{
    if (level >= 0)
        return;
    if (info->err->num_warnings++ == 0)
        (*info->err->format_message)(info, Manager(info).message);
}

bool RefuseAsTooLarge(const jpeg_decompress_struct& info, ErrorManager& errors)
{
    std::snprintf(errors.message, sizeof errors.message, "picture of %ux%u is too large", info.image_width,
                  info.image_height);
    return false;
}

// Every libjpeg call runs under this one setjmp. The frame holds only
// trivially destructible locals, so the longjmp of an error skips no
// destructor. `out` belongs to the caller.
bool Decompress(jpeg_decompress_struct& info, ErrorManager& errors, QByteArrayView bytes, QImage& out)
{
    if (setjmp(errors.jump))
        return false;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // A few corrupt header bytes can claim gigabytes of picture; refuse it
    // before libjpeg or QImage reserve the room.
    if (std::uint64_t{info.image_width} * info.image_height > kMaxJpegPixels)
        return RefuseAsTooLarge(info, errors);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    out = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height), QImage::Format_RGB888);
    if (out.isNull())
        return RefuseAsTooLarge(info, errors);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return info.err->num_warnings == 0;
}

} // namespace

DecodedJpeg DecodeJpeg(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return {QImage(), QStringLiteral("no JPEG data")};

    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = ExitByJump;
    errors.base.emit_message = NoteWarning;

    QImage image;
    const bool decoded = Decompress(info, errors, bytes, image);
    jpeg_destroy_decompress(&info); // safe also when creation failed
    if (!decoded)
        return {QImage(), QString::fromLocal8Bit(errors.message)};
    return {image.convertToFormat(QImage::Format_RGB32), QString()};
}
