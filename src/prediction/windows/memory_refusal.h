#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace grey {

// The message that refuses results beyond the memory the process can still take
// (memory_budget): what they need and what is free, and the most data or steps that fit.
// None when they fit. `alongside` bytes of other work count too (a forecast's pass over the data).
enum class MemoryItems { data, steps, table_rows };
std::optional<std::string> memory_refusal(std::uint64_t items, std::uint64_t bytes_per_item, MemoryItems kind,
                                          std::uint64_t alongside = 0);

}  // namespace grey
