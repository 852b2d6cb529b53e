#include "generation/generated_lines.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

#include "shell/number_text.h"

namespace grey {
namespace {

// Below this many lines one core writes them faster than several can start.
constexpr std::size_t lines_per_piece = 50'000;

void append_lines(std::string& text, const Series& y, std::size_t first, std::size_t last) {
    text.reserve(text.size() + (last - first + 1) * 20);
    for (std::size_t k = first; k <= last; ++k) {
        append_signed_number_text(text, y[k]);
        text += "\r\n";
    }
}

}  // namespace

std::string generated_lines_text(const Series& y, std::size_t n) {
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t pieces = std::min(cores, std::max<std::size_t>(1, n / lines_per_piece));
    std::string text;
    if (pieces <= 1) {
        if (n > 0) append_lines(text, y, 1, n);
        return text;
    }
    std::vector<std::string> written(pieces);
    auto write_piece = [&](std::size_t p) {
        const std::size_t first = 1 + n * p / pieces, last = n * (p + 1) / pieces;
        append_lines(written[p], y, first, last);
    };
    std::vector<std::thread> threads;
    threads.reserve(pieces - 1);
    std::size_t started = 1;  // piece 0 is written here
    for (; started < pieces; ++started) {
        try {
            threads.emplace_back(write_piece, started);
        } catch (const std::system_error&) {
            break;
        }
    }
    write_piece(0);
    for (std::size_t p = started; p < pieces; ++p) write_piece(p);  // those no thread took
    for (std::thread& thread : threads) thread.join();

    std::size_t size = 0;
    for (const std::string& piece : written) size += piece.size();
    text.reserve(size);
    for (const std::string& piece : written) text += piece;
    return text;
}

}  // namespace grey
