#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace grey {

// How much more memory this process may take before an allocation fails: the smaller of
// what the system has available and the room left under the process's address-space and
// data limits, of which only a part is offered, so that the widgets that then show a
// result, and the rest of the program, keep room of their own. A handler asks before it
// builds a large result and refuses with a message when the result cannot fit.
std::uint64_t memory_budget();
bool fits_in_memory(std::uint64_t bytes_needed);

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
