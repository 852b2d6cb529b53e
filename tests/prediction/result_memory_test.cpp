#include <gtest/gtest.h>

#include <limits>

#include "prediction/result_memory.h"

namespace grey {
namespace {

TEST(MemoryShortfall, RefusesWhatExceedsTheBudgetAndSaysHowManyFit) {
    constexpr std::uint64_t most = std::numeric_limits<std::uint64_t>::max();
    struct Case {
        const char* name;
        std::uint64_t items, per_item, budget, alongside;
        std::optional<MemoryShortfall> expected;
    };
    const Case cases[] = {
        {"fits exactly", 10, 100, 1000, 0, std::nullopt},
        {"one byte short", 10, 100, 999, 0, MemoryShortfall{1000, 999, 9}},
        {"nothing asked fits any budget", 0, 240, 0, 0, std::nullopt},
        {"the work alongside counts, and not among the items that fit", 10, 100, 1000, 500, MemoryShortfall{1500, 1000, 5}},
        {"the work alongside alone exceeds the budget: no item fits", 1, 100, 1000, 2000, MemoryShortfall{2100, 1000, 0}},
        {"a product beyond 64 bits needs the most there is", most / 2, 240, 1 << 30, 0,
         MemoryShortfall{most, 1 << 30, (1 << 30) / 240}},
        {"a sum beyond 64 bits too", most, 1, 100, 1, MemoryShortfall{most, 100, 99}},
        {"ten million data at 200 bytes under a gigabyte", 10'000'000, 200, 1'000'000'000, 0,
         MemoryShortfall{2'000'000'000, 1'000'000'000, 5'000'000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto shortfall = memory_shortfall(c.items, c.per_item, c.budget, c.alongside);
        ASSERT_EQ(shortfall.has_value(), c.expected.has_value());
        if (!shortfall) continue;
        EXPECT_EQ(shortfall->needed, c.expected->needed);
        EXPECT_EQ(shortfall->budget, c.expected->budget);
        EXPECT_EQ(shortfall->most_items, c.expected->most_items);
    }
}

}  // namespace
}  // namespace grey
