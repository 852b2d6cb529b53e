#include "core/memory_budget.h"
#include "core/allocator_arenas.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>

namespace grey {
namespace {

constexpr std::uint64_t MB = 1024 * 1024;
constexpr std::uint64_t unlimited = ~std::uint64_t{0};

struct BudgetCase {
    const char* name;
    MemoryReadings readings;
    std::uint64_t budget;
};

class BudgetOf : public testing::TestWithParam<BudgetCase> {};

TEST_P(BudgetOf, OffersThreeQuartersOfTheSmallestRoom) { EXPECT_EQ(budget_of(GetParam().readings), GetParam().budget); }

constexpr std::nullopt_t none = std::nullopt;

MemoryReadings readings(std::optional<std::uint64_t> available, std::optional<std::uint64_t> address_limit,
                        std::uint64_t address_used, std::optional<std::uint64_t> data_limit = none,
                        std::uint64_t data_used = 0) {
    return {available, address_limit, address_used, data_limit, data_used};
}

INSTANTIATE_TEST_SUITE_P(
    Readings, BudgetOf,
    testing::Values(BudgetCase{"nothing_known", readings(none, none, 0), unlimited},
                    BudgetCase{"available_only", readings(400 * MB, none, 0), 300 * MB},
                    BudgetCase{"address_limit_below_available", readings(8000 * MB, 2000 * MB, 1600 * MB), 300 * MB},
                    BudgetCase{"available_below_address_room", readings(100 * MB, 2000 * MB, 600 * MB), 75 * MB},
                    BudgetCase{"data_limit_smallest", readings(8000 * MB, 4000 * MB, 100 * MB, 500 * MB, 100 * MB),
                               300 * MB},
                    BudgetCase{"used_beyond_limit", readings(none, 1000 * MB, 1200 * MB), 0},
                    BudgetCase{"nothing_available", readings(0, none, 0), 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct FieldCase {
    const char* text;
    const char* name;
    std::optional<std::uint64_t> bytes;
};

TEST(KilobyteField, ReadsTheNamedFieldOnly) {
    const char* meminfo = "MemTotal:       65799744 kB\nMemFree:  1 kB\nMemAvailable:   40000000 kB\n";
    const FieldCase cases[] = {
        {meminfo, "MemAvailable", 40000000ull * 1024},
        {meminfo, "MemTotal", 65799744ull * 1024},
        {meminfo, "MemFre", std::nullopt},  // a prefix of a name is not the name
        {meminfo, "SwapFree", std::nullopt},
        {"VmSize:\t  2048 kB", "VmSize", 2048ull * 1024},
        {"VmSize:  kB\n", "VmSize", std::nullopt},
        {"VmSize: 99999999999999999999 kB\n", "VmSize", std::nullopt},
        {"", "VmSize", std::nullopt},
    };
    for (const FieldCase& c : cases) EXPECT_EQ(kilobyte_field(c.text, c.name), c.bytes) << c.text << " / " << c.name;
}

TEST(ThreadsWithin, AQuarterOfTheAddressRoomAtLeastOne) {
    struct Case {
        std::optional<std::uint64_t> room;
        std::size_t wanted, threads;
    };
    const Case cases[] = {{std::nullopt, 15, 15}, {16000 * MB, 15, 15}, {1440 * MB, 15, 5},
                          {288 * MB, 15, 1},      {0, 15, 1},            {1440 * MB, 0, 1}};
    for (const Case& c : cases) EXPECT_EQ(threads_within(c.room, c.wanted), c.threads) << c.room.value_or(0) / MB;
}

// The arenas reserve at most an eighth of the limit, one at least, eight at most.
TEST(ArenasWithin, AnEighthOfTheLimitInArenasOf64MB) {
    struct Case {
        std::optional<std::uint64_t> limit;
        std::optional<std::size_t> arenas;
    };
    const Case cases[] = {{std::nullopt, std::nullopt}, {0, 1}, {300 * MB, 1}, {1023 * MB, 1},
                          {1024 * MB, 2}, {2000 * MB, 3}, {2048 * MB, 4}, {64000 * MB, 8}};
    for (const Case& c : cases) EXPECT_EQ(arenas_within(c.limit), c.arenas) << c.limit.value_or(0) / MB;
}

TEST(MemoryBudget, ATestBudgetReplacesTheMeasuredOne) {
    set_memory_budget_for_tests(1000);
    EXPECT_EQ(memory_budget(), 1000u);
    EXPECT_TRUE(fits_in_memory(1000));
    EXPECT_FALSE(fits_in_memory(1001));
    set_memory_budget_for_tests(300 * MB + 5);
    EXPECT_EQ(not_enough_memory_message(1200 * MB + 1), "内存不足：这次的结果约需1201 MB内存，现在只有约300 MB可用，请减少数据个数后再试！");
    set_memory_budget_for_tests(std::nullopt);
    EXPECT_TRUE(fits_in_memory(1000));
}

// The measured budget follows an address-space limit set on the process (in a child, which
// the limit then binds alone).
TEST(MemoryBudget, FollowsTheAddressSpaceLimit) {
    EXPECT_EXIT(
        {
            const std::uint64_t before = memory_budget();
            std::FILE* status = std::fopen("/proc/self/status", "r");
            char buffer[8192] = {};
            const std::size_t read = status ? std::fread(buffer, 1, sizeof buffer - 1, status) : 0;
            if (status) std::fclose(status);
            const auto size = kilobyte_field(std::string_view(buffer, read), "VmSize");
            if (!size) std::exit(2);
            rlimit limit{};
            getrlimit(RLIMIT_AS, &limit);
            limit.rlim_cur = *size + 400 * MB;  // room of about 400 MB above what the process holds
            if (setrlimit(RLIMIT_AS, &limit) != 0) std::exit(3);
            const std::uint64_t after = memory_budget();
            const bool budget_follows = after <= 300 * MB && after > 250 * MB && after <= before;
            std::exit(budget_follows && threads_that_fit(15) == 1 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace grey
