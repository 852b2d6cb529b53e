#pragma once
#include <cstddef>

namespace grey {

// The number of bytes of the UTF-8 character that starts with `lead`; a stray
// continuation or invalid byte counts as a character of one byte.
inline std::size_t utf8_length(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    return 1;
}

}  // namespace grey
