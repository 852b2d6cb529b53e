#include "generation/generated_lines.h"

#include "generation/generation_memory.h"
#include "shell/number_text.h"
#include "shell/parallel_pieces.h"

namespace grey {

std::string generated_lines_text(const Series& y, std::size_t n) {
    return lines_in_pieces(1, n, reserved_generated_line, [&y](std::string& text, std::size_t k) {
        append_signed_number_text(text, y[k]);
        text += "\r\n";
    });
}

}  // namespace grey
