#include "shell/parallel_pieces.h"

#include "shell/memory_budget.h"

#include <sched.h>

#include <algorithm>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace grey {
namespace {

// Below this many lines one core writes them faster than several can start.
constexpr std::size_t lines_per_piece = 50'000;

}  // namespace

std::size_t usable_cores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    const std::size_t cores = sched_getaffinity(0, sizeof(set), &set) == 0
                                  ? static_cast<std::size_t>(std::max(1, CPU_COUNT(&set)))
                                  : std::max(1u, std::thread::hardware_concurrency());
    return threads_that_fit(cores);
}

std::size_t run_in_pieces(std::size_t first, std::size_t last, std::size_t least_per_piece,
                          const std::function<void(std::size_t, std::size_t, std::size_t)>& piece) {
    if (last < first) return 0;
    const std::size_t count = last - first + 1;
    const std::size_t pieces = std::min(usable_cores(), std::max<std::size_t>(1, count / std::max<std::size_t>(1, least_per_piece)));
    auto run = [&](std::size_t p) { piece(p, first + count * p / pieces, first + count * (p + 1) / pieces - 1); };
    if (pieces == 1) {
        run(0);
        return 1;
    }
    // What a piece throws on its thread (memory running out) is thrown again here, once
    // every thread has ended: an exception leaving a thread would end the program.
    std::vector<std::exception_ptr> failures(pieces);
    auto run_caught = [&](std::size_t p) {
        try {
            run(p);
        } catch (...) {
            failures[p] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(pieces - 1);
    std::size_t started = 1;  // piece 0 runs here
    for (; started < pieces; ++started) {
        try {
            threads.emplace_back(run_caught, started);
        } catch (const std::system_error&) {
            break;
        }
    }
    run_caught(0);
    for (std::size_t p = started; p < pieces; ++p) run_caught(p);  // those no thread took
    for (std::thread& thread : threads) thread.join();
    for (const std::exception_ptr& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
    return pieces;
}

std::string lines_in_pieces(std::size_t first, std::size_t last, std::size_t bytes_per_line,
                            const std::function<void(std::string&, std::size_t)>& write_line) {
    std::vector<std::string> written(usable_cores());
    const std::size_t pieces = run_in_pieces(first, last, lines_per_piece, [&](std::size_t p, std::size_t from, std::size_t to) {
        std::string& text = written[p];
        text.reserve((to - from + 1) * bytes_per_line);
        for (std::size_t k = from; k <= to; ++k) write_line(text, k);
    });
    if (pieces == 1) return std::move(written[0]);
    std::size_t size = 0;
    for (std::size_t p = 0; p < pieces; ++p) size += written[p].size();
    std::string text;
    text.reserve(size);
    for (std::size_t p = 0; p < pieces; ++p) text += written[p];
    return text;
}

}  // namespace grey
