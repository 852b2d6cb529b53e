#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace grey {

// How much more memory this process may take before an allocation fails: the smaller of
// what the system has available and the room left under the process's address-space and
// data limits, of which only a part is offered, so that the widgets that then show a
// result, and the rest of the program, keep room of their own. A handler asks before it
// builds a large result and refuses with a message when the result cannot fit.
std::uint64_t memory_budget();
bool fits_in_memory(std::uint64_t bytes_needed);

// What a multi-line box takes to hold a text of that many bytes and lines while it is set:
// the editor keeps the bytes and an index of the line starts, and needs about twice that
// while it takes the text.
std::uint64_t text_box_bytes(std::uint64_t text_bytes, std::uint64_t lines);

// The refusal of a result that needs about `bytes_needed`: what it needs and what the
// process has, in megabytes.
std::string not_enough_memory_message(std::uint64_t bytes_needed);

// How many of `wanted` threads (at least one) a piece of work may start. Under an
// address-space limit every thread reserves its stack and may take an arena of the
// allocator (few under a limit: allocator_arenas.h), up to 72 MB that count against the
// limit though little of it is used: the threads may take a quarter of the room left under it.
std::size_t threads_that_fit(std::size_t wanted);
std::size_t threads_within(std::optional<std::uint64_t> address_room, std::size_t wanted);

// Tests put a budget of their own in place of the measured one; nullopt measures again.
void set_memory_budget_for_tests(std::optional<std::uint64_t> bytes);

// What the budget is computed from (bytes; nullopt where the system gives no figure or
// sets no limit).
struct MemoryReadings {
    std::optional<std::uint64_t> available;      // MemAvailable of /proc/meminfo
    std::optional<std::uint64_t> address_limit;  // RLIMIT_AS
    std::uint64_t address_used = 0;              // VmSize of /proc/self/status
    std::optional<std::uint64_t> data_limit;     // RLIMIT_DATA
    std::uint64_t data_used = 0;                 // VmData of /proc/self/status
};
std::uint64_t budget_of(const MemoryReadings& readings);

// A "Name:   1234 kB" field of /proc/meminfo or /proc/self/status, in bytes.
std::optional<std::uint64_t> kilobyte_field(std::string_view text, std::string_view name);

}  // namespace grey
