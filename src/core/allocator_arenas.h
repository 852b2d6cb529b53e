#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>

namespace grey {

// The C library's allocator gives threads that allocate at the same moment arenas of their
// own, each a reservation of 64 MB of address space, up to eight a core: on a busy machine
// a few threads can take hundreds of megabytes that no budget sees, and under an
// address-space limit the next allocation of any library then fails. Under such a limit
// the arenas are kept few, in proportion to it; without one, nothing changes.
// Called first in each program's main, before any thread starts.
void keep_allocator_arenas_within_limits();

// How many arenas an address-space limit of `limit` bytes allows (nullopt: no limit, no cap).
std::optional<std::size_t> arenas_within(std::optional<std::uint64_t> address_limit);

}  // namespace grey
