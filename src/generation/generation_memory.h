#pragma once
#include <cstddef>
#include <cstdint>

namespace grey {

// The memory a multi-data generation of n values takes beyond the data it reads, so that
// the window can refuse a generation that could not fit before it builds or shows it.

// The widest line of the generated text: sign, 15 digits, point, exponent, CR LF.
inline constexpr std::uint64_t widest_generated_line = 24;

// The bytes a line the text's pieces reserve before they are written.
inline constexpr std::uint64_t reserved_generated_line = 20;

// Building: the generated series, and its text written in pieces as reserved and joined.
// Wider lines take more; running out of memory there touches no box and is refused then.
std::uint64_t generation_build_bytes(std::size_t n);

// Showing a text of `text_bytes` that was built: the box holds it, and the window keeps
// a copy of the data for exports.
std::uint64_t generation_show_bytes(std::size_t n, std::uint64_t text_bytes);

// The most a value takes at one time, at the widest lines: the data's own storage, the
// series, its text, the box holding it and the copy kept (what a count is checked against).
inline constexpr std::uint64_t generation_bytes_per_value = 8 + 8 + widest_generated_line + 2 * (widest_generated_line + 4) + 8;

}  // namespace grey
