#include "shell/parallel_pieces.h"

#include "shell/memory_budget.h"

#include <sched.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace grey {
namespace {

// Below this many lines one core writes them faster than several can start.
constexpr std::size_t lines_per_piece = 50'000;

// Pages are faulted in by the megabyte, at least eight megabytes to a core: more threads
// than that only wait for each other in the kernel's page allocator.
constexpr std::uintptr_t fault_chunk_bytes = 1 << 20;
constexpr std::size_t fault_chunks_per_piece = 8;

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

void reserve_in_pieces(std::initializer_list<std::pair<Series*, std::size_t>> series) {
    const auto page_bytes = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    std::vector<std::pair<std::uintptr_t, std::uintptr_t>> chunks;  // whole pages, begin and end
    for (const auto& [entries, size] : series) {
        entries->reserve(size);
        const auto begin = reinterpret_cast<std::uintptr_t>(entries->data());
        const std::uintptr_t first_page = (begin + page_bytes - 1) / page_bytes * page_bytes;
        const std::uintptr_t end = (begin + size * sizeof(double)) / page_bytes * page_bytes;
        for (std::uintptr_t from = first_page; from < end; from += fault_chunk_bytes)
            chunks.emplace_back(from, std::min(end, from + fault_chunk_bytes));
    }
    if (chunks.size() < 2 * fault_chunks_per_piece) return;  // the writes fault them in soon enough
    // A system without MADV_POPULATE_WRITE (before Linux 5.14) refuses it, and the first
    // writes fault the pages in as ever.
    run_in_pieces(0, chunks.size() - 1, fault_chunks_per_piece, [&](std::size_t, std::size_t from, std::size_t to) {
        for (std::size_t c = from; c <= to; ++c)
            madvise(reinterpret_cast<void*>(chunks[c].first), chunks[c].second - chunks[c].first, MADV_POPULATE_WRITE);
    });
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
