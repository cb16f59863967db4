#pragma once

#include <cstddef>
#include <string_view>

namespace flx {

namespace Utf8 {

// Where the character starting at `from` ends: past its continuation bytes, so that text cut
// there never splits a character (a stray byte counts as one character).
inline std::size_t next(std::string_view text, std::size_t from) {
    if (from >= text.size()) return text.size();
    std::size_t end = from + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    return end;
}

}  // namespace Utf8

}  // namespace flx
