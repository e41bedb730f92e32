// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz_check.h"
#include "title_scroller.h"

#include <clocale>
#include <cstddef>
#include <cstdint>
#include <cwchar>
#include <string>
#include <string_view>

namespace {

// The byte length of the first character of non-empty `text` by the C
// library's UTF-8 decoder; 0 when no valid character starts it. glibc still
// reads the old five- and six-byte forms, so the code point is checked too.
std::size_t FirstCharacterBytes(std::string_view text)
{
    if (text.front() == '\0')
        return 1;
    std::mbstate_t state{};
    wchar_t character = 0;
    const std::size_t read = std::mbrtowc(&character, text.data(), text.size(), &state);
    if (read > text.size()) // invalid and cut sequences read as huge counts
        return 0;
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    return character > 0x10FFFF || surrogate ? 0 : read;
}

bool IsValidUtf8(std::string_view text)
{
    while (!text.empty()) {
        const std::size_t length = FirstCharacterBytes(text);
        if (length == 0)
            return false;
        text.remove_prefix(length);
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::setlocale(LC_CTYPE, "C.UTF-8");
    return 0;
}

// Any bytes: the title keeps every byte and moves a prefix of one to four of
// them to the end; valid UTF-8 moves exactly its first character and stays
// valid.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string rotated = RotateTitle(text);
    if (text.empty()) {
        FuzzCheck(rotated.empty(), "nothing rotates to nothing");
        return 0;
    }

    std::size_t moved = 0;
    for (std::size_t k = 1; k <= 4 && k <= text.size() && moved == 0; ++k) {
        if (rotated == text.substr(k) + text.substr(0, k))
            moved = k;
    }
    FuzzCheck(moved > 0, "a rotation by one to four bytes");

    // For valid UTF-8 the smallest matching rotation is the only one: a
    // text that repeats every one to three bytes holds no longer character.
    if (IsValidUtf8(text)) {
        FuzzCheck(moved == FirstCharacterBytes(text), "valid UTF-8 moves its whole first character");
        FuzzCheck(IsValidUtf8(rotated), "valid UTF-8 stays valid");
    }
    return 0;
}
