#pragma once

#include <algorithm>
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

// The start of the character before `at`: the inverse of next.
inline std::size_t previous(std::string_view text, std::size_t at) {
    if (at == 0) return 0;
    std::size_t p = std::min(at, text.size()) - 1;
    while (p > 0 && (static_cast<unsigned char>(text[p]) & 0xC0) == 0x80) --p;
    return p;
}

}  // namespace Utf8

}  // namespace flx
