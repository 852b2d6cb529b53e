#include "core/allocator_arenas.h"

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>

namespace grey {
namespace {

constexpr std::uint64_t arena_reservation = 64ull * 1024 * 1024;
// The arenas may reserve an eighth of the limit; one arena (the first, which grows in place)
// is always there.
constexpr std::uint64_t limit_parts_per_arena = 8;
constexpr std::uint64_t most_arenas = 8;

std::optional<std::uint64_t> address_limit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
    return static_cast<std::uint64_t>(limit.rlim_cur);
}

}  // namespace

std::optional<std::size_t> arenas_within(std::optional<std::uint64_t> limit) {
    if (!limit) return std::nullopt;
    return static_cast<std::size_t>(std::clamp<std::uint64_t>(*limit / limit_parts_per_arena / arena_reservation, 1, most_arenas));
}

void keep_allocator_arenas_within_limits() {
    if (const auto arenas = arenas_within(address_limit())) mallopt(M_ARENA_MAX, static_cast<int>(*arenas));
}

}  // namespace grey
