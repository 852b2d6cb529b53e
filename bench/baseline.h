#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include <benchmark/benchmark.h>

namespace grey::bench {

// A series of n positive values typed one per line (CR LF), as a user pastes it.
std::string series_box_text(std::size_t n);

// The least work of the same kind as an operation: the numbers it reads and the numbers it
// writes. Every figure is compared with the floor of its own work, measured in the same run.
struct FloorWork {
    std::string_view lines;         // parsed with std::from_chars: numbers between commas and line ends
    std::size_t whole_numbers = 0;  // written with the integer std::to_chars (the k of a row)
    std::size_t values = 0;         // written with the shortest std::to_chars (data values)
};

// Runs the floor: parse `lines`, then write the whole numbers and the values into one
// pre-sized text, each followed by a separator, on one core.
void run_floor(benchmark::State& state, const FloorWork& work);

// The floor's work once, outside a benchmark loop (for benchmarks that time it beside theirs).
std::size_t floor_once(const FloorWork& work);

// The process's peak resident memory in MiB since the last reset_peak_memory().
double peak_memory_mib();
// Starts a new peak at the present resident size (Linux); without it the peak is the
// process's whole run.
void reset_peak_memory();

}  // namespace grey::bench
