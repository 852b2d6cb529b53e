#pragma once
#include <cstddef>
#include <string>

#include <benchmark/benchmark.h>

namespace grey::bench {

// A series of n positive values typed one per line (CR LF), as a user pastes it.
std::string series_box_text(std::size_t n);

// The baseline every long-series figure is compared with: parsing the same lines with
// std::from_chars and formatting as many values with std::to_chars.
void run_baseline(benchmark::State& state, const std::string& lines, std::size_t values_to_format);

}  // namespace grey::bench
