#include "shell/windows/long_line_styles.h"

#include <cstring>

namespace grey {

bool has_long_line(std::string_view text) {
    // A long line is a stretch of more than long_line_bytes bytes without a line feed. Each
    // step looks back from the end of such a stretch for its last line feed, so a text of
    // short lines is read only a line or so per step.
    std::size_t start = 0;
    while (text.size() - start > long_line_bytes) {
        const void* last = memrchr(text.data() + start, '\n', long_line_bytes + 1);
        if (!last) return true;
        start = static_cast<std::size_t>(static_cast<const char*>(last) - text.data()) + 1;
    }
    return false;
}

void alternating_character_styles(std::string_view line, std::string& styles) {
    styles.resize(line.size());
    bool ascii = true;
    for (const char byte : line) ascii &= static_cast<unsigned char>(byte) < 0x80;
    if (ascii) {
        for (std::size_t i = 0; i < line.size(); ++i) styles[i] = static_cast<char>(i & 1);
        return;
    }
    char style = 1;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const bool continuation = (static_cast<unsigned char>(line[i]) & 0xC0) == 0x80;
        if (!continuation) style = static_cast<char>(1 - style);
        styles[i] = style;
    }
}

}  // namespace grey
