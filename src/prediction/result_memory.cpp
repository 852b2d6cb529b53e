#include "prediction/result_memory.h"

#include <limits>

namespace grey {

std::optional<MemoryShortfall> memory_shortfall(std::uint64_t items, std::uint64_t per_item, std::uint64_t budget,
                                               std::uint64_t alongside) {
    constexpr std::uint64_t most = std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t results = per_item != 0 && items > most / per_item ? most : items * per_item;
    const std::uint64_t needed = results > most - alongside ? most : results + alongside;
    if (needed <= budget) return std::nullopt;
    const std::uint64_t room = budget > alongside ? budget - alongside : 0;
    return MemoryShortfall{needed, budget, per_item == 0 ? items : room / per_item};
}

}  // namespace grey
