#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "prediction/model_checks.h"
#include "relation/relational_degree.h"

namespace grey {
namespace {

// The lines of a checks text, without their CR LF ends; fails on a line without one.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t end = text.find("\r\n", begin);
        if (end == std::string::npos) {
            ADD_FAILURE() << "a line without CR LF: " << text.substr(begin);
            break;
        }
        lines.push_back(text.substr(begin, end - begin));
        begin = end + 2;
    }
    return lines;
}

Series shifted(const Series& x, double c) {
    Series y = x;
    for (std::size_t k = 1; k < y.size(); ++k) y[k] = x[k] + c;
    return y;
}

// Series are 1-based; slot 0 is unused. Expected figures were worked by hand at 60 digits
// from the definitions (sums of the exact decimal values of the doubles given here).
struct WorkedCase {
    const char* name;
    Series x, simulated, residual;
    double E;
    bool level_ratio;
    std::optional<double> a;
    double epsilon;
    std::optional<double> C;
    double P;
    std::vector<std::string> lines;
};

const WorkedCase worked_cases[] = {
    {"gm11_fit_that_passes_every_test_but_the_residual_grade",
     {0, 2.874, 3.278, 3.337, 3.390, 3.679},
     {0, 0, 3.232039, 3.35455, 3.481704, 3.613679},
     {0, 0, -0.045961, 0.01755, 0.091704, -0.065321},
     1.602167, true, -0.03720438194355802,
     0.993387144301978, 0.212471335841807, 1,
     {"级比检验：区间(0.716531,1.395612)，σ最小0.876754，σ最大0.984366，通过",
      "级比偏差检验：最大|ρ(k)|=0.090008，达到较高要求",
      "残差检验：平均相对误差1.602167%，二级",
      "关联度检验：ε=0.993387，一级",
      "后验差检验：C=0.212471，P=1，一级",
      "精度等级：二级"}},
    {"constant_difference_series_fails_the_level_ratio",
     {0, 1, 2, 3, 4, 5},
     {0, 0, 2.174944, 2.880971, 3.816188, 5.054992},
     {0, 0, 0.174944, -0.119029, -0.183812, 0.054992},
     4.602493, true, -0.28112449799196787,
     0.994094058823529, 0.089733633371217, 1,
     {"级比检验：区间(0.716531,1.395612)，σ最小0.5，σ最大0.8，未通过；平移x(k)+c后可通过，c>1.527726",
      "级比偏差检验：最大|ρ(k)|=0.336449，未达要求",
      "残差检验：平均相对误差4.602493%，二级",
      "关联度检验：ε=0.994094，一级",
      "后验差检验：C=0.089734，P=1，一级",
      "精度等级：二级"}},
    {"decreasing_series_fails_above_the_interval",
     {0, 5, 4, 3, 2, 1},
     {0, 0, 4.080689, 2.769507, 1.879625, 1.275674},
     {0, 0, 0.080689, -0.230493, -0.120375, 0.275674},
     10.821619, true, 0.3875968992248062,
     0.992334525207644, 0.122522648382248, 1,
     {"级比检验：区间(0.716531,1.395612)，σ最小1.25，σ最大2，未通过；平移x(k)+c后可通过，c>1.527726",
      "级比偏差检验：最大|ρ(k)|=0.350649，未达要求",
      "残差检验：平均相对误差10.821619%，四级",
      "关联度检验：ε=0.992335，一级",
      "后验差检验：C=0.122523，P=1，一级",
      "精度等级：四级"}},
    {"perfect_fit_without_level_ratio_lines",
     {0, 2, 4, 8, 16}, {0, 0, 4, 8, 16}, {0, 0, 0, 0, 0},
     0, false, std::nullopt,
     1, 0, 1,
     {"残差检验：平均相对误差0%，一级",
      "关联度检验：ε=1，一级",
      "后验差检验：C=0，P=1，一级",
      "精度等级：一级"}},
    {"constant_series_leaves_C_undefined",
     {0, 5, 5, 5, 5}, {0, 0, 5.1, 4.9, 5}, {0, 0, 0.1, -0.1, 0},
     1.333333, true, std::nullopt,
     1, std::nullopt, 0,
     {"级比检验：区间(0.67032,1.491825)，σ最小1，σ最大1，通过",
      "残差检验：平均相对误差1.333333%，二级",
      "关联度检验：ε=1，一级",
      "后验差检验：C=无定义，P=0，不合格",
      "精度等级：不合格"}},
    {"zigzag_under_a_flat_fit_fails_residual_and_variance",
     {0, 3, 1, 3, 1, 3, 1}, {0, 0, 2, 2, 2, 2, 2}, {0, 0, 1, -1, 1, -1, 1},
     73.333333, false, std::nullopt,
     0.954545454545455, 0.897527467855751, 1.0 / 6,
     {"残差检验：平均相对误差73.333333%，不合格",
      "关联度检验：ε=0.954545，一级",
      "后验差检验：C=0.897527，P=0.166667，不合格",
      "精度等级：不合格"}},
};

TEST(ModelChecks, WorkedExamples) {
    for (const WorkedCase& c : worked_cases) {
        SCOPED_TRACE(c.name);
        const std::size_t n = c.x.size() - 1;
        const ModelChecks checks = model_checks({c.x, c.simulated, c.residual, n, c.E}, c.level_ratio, c.a);
        EXPECT_NEAR(checks.fit.epsilon, c.epsilon, 1e-13);
        ASSERT_EQ(checks.fit.C.has_value(), c.C.has_value());
        if (c.C) {
            EXPECT_NEAR(*checks.fit.C, *c.C, 1e-13);
        }
        EXPECT_NEAR(checks.fit.P, c.P, 1e-15);
        EXPECT_EQ(lines_of(model_checks_text(checks)), c.lines);
    }
}

TEST(ModelChecks, ShiftByTheBoundMakesAFailingSeriesPass) {
    const Series failing[] = {
        {0, 1, 2, 3, 4, 5},            // rising: the lower end decides
        {0, 5, 4, 3, 2, 1},            // falling: the upper end decides
        {0, 1, 10, 2, 30},             // both ends, jumps both ways
        {0, 0.5, 3, 3.2, 3.1, 3.3},    // one jump at the start
        {0, 100, 100, 100, 100, 300},  // flat, then one jump
    };
    for (const Series& x : failing) {
        const std::size_t n = x.size() - 1;
        const LevelRatioCheck check = level_ratio_check(x, n);
        ASSERT_FALSE(check.passes);
        const double c = check.shift;
        EXPECT_GT(c, 0);
        EXPECT_TRUE(level_ratio_check(shifted(x, c + 1e-6 * std::abs(c)), n).passes) << c;
        EXPECT_FALSE(level_ratio_check(shifted(x, c - 1e-3 * std::abs(c)), n).passes) << c;
    }
}

TEST(ModelChecks, DeviationVerdicts) {
    // With σ(2) = 1, ρ(2) = a/(1 + 0.5a).
    const Series flat = {0, 1, 1};
    struct Case {
        double a;
        const char* line;
    };
    const Case cases[] = {
        {0.1, "级比偏差检验：最大|ρ(k)|=0.095238，达到较高要求"},
        {0.15, "级比偏差检验：最大|ρ(k)|=0.139535，达到一般要求"},
        {0.25, "级比偏差检验：最大|ρ(k)|=0.222222，未达要求"},
        {-2, "级比偏差检验：最大|ρ(k)|=溢出，未达要求"},  // 1 + 0.5a = 0
    };
    for (const Case& c : cases) {
        ModelChecks checks;
        checks.deviation = level_ratio_deviation(flat, 2, c.a);
        EXPECT_EQ(lines_of(model_checks_text(checks))[0], c.line) << c.a;
    }
}

TEST(ModelChecks, ResidualGradeLimitsBelongToTheBetterGrade) {
    const Series x = {0, 1, 2, 3}, perfect = {0, 0, 2, 3}, zero = {0, 0, 0, 0};
    const std::pair<double, CheckGrade> cases[] = {
        {1, CheckGrade::first},   {1.000001, CheckGrade::second}, {5, CheckGrade::second},
        {10, CheckGrade::third},  {20, CheckGrade::fourth},       {20.000001, CheckGrade::failed},
    };
    for (const auto& [E, grade] : cases) {
        EXPECT_EQ(fit_checks({x, perfect, zero, 3, E}).residual_grade, grade) << E;
    }
}

TEST(ModelChecks, NumbersBeyondTheDoubleRangeShowAsOverflow) {
    struct Case {
        const char* name;
        Series x, simulated, residual;
        bool level_ratio;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"the sum of the series overflows",
         {0, 1e308, 1.01e308, 1.02e308, 1.03e308},
         {0, 0, 1.01e308, 1.02e308, 1.03e308},
         {0, 0, 0, 0, 0},
         false,
         {"残差检验：平均相对误差0%，一级", "关联度检验：ε=1，一级", "后验差检验：C=溢出，P=溢出，不合格",
          "精度等级：不合格"}},
        {"the areas of the relational degree overflow",
         {0, 1, 1e308, 1e308, 1e308},
         {0, 0, 1e308, 1e308, 1e308},
         {0, 0, 0, 0, 0},
         false,
         {"残差检验：平均相对误差0%，一级", "关联度检验：ε=溢出，不合格", "后验差检验：C=溢出，P=溢出，不合格",
          "精度等级：不合格"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t n = c.x.size() - 1;
        const std::string text = model_checks_text(model_checks({c.x, c.simulated, c.residual, n, 0}, c.level_ratio, {}));
        EXPECT_EQ(lines_of(text), c.lines);
    }
}

TEST(ModelChecks, ALevelRatioBoundBeyondTheDoubleRangeShowsAsOverflow) {
    // One jump at the end of a long flat series: 1 - L is small and the bound overflows.
    const std::size_t n = 1000;
    Series x(n + 1, 1.0);
    x[n] = 1e306;
    const LevelRatioCheck check = level_ratio_check(x, n);
    ModelChecks checks;
    checks.level_ratio = check;
    EXPECT_EQ(lines_of(model_checks_text(checks))[0],
              "级比检验：区间(0.998004,1.002)，σ最小0，σ最大1，未通过；平移x(k)+c后可通过，c>溢出");
}

TEST(ModelChecks, PhrasesOfAnotherLanguageKeepTheirPlaceholdersApart) {
    CheckPhrases phrases = model_check_source_phrases;
    phrases[static_cast<std::size_t>(CheckPhrase::residual)] = "residual test: %1% (%2)";
    phrases[static_cast<std::size_t>(CheckPhrase::grade_second)] = "grade 2";
    const Series x = {0, 1, 2, 3}, perfect = {0, 0, 2, 3}, zero = {0, 0, 0, 0};
    ModelChecks checks;
    checks.fit = fit_checks({x, perfect, zero, 3, 2.5});
    EXPECT_EQ(lines_of(model_checks_text(checks, phrases))[0], "residual test: 2.5% (grade 2)");
}

// The level-ratio checks as one pass over k = 2..n finds them, to compare long series with.
LevelRatioCheck level_ratio_in_one_pass(Sequence x, std::size_t n) {
    LevelRatioCheck check;
    check.lower = std::exp(-2 / static_cast<double>(n + 1));
    check.upper = std::exp(2 / static_cast<double>(n + 1));
    double sigma_min = HUGE_VAL, sigma_max = -HUGE_VAL;
    bool undefined_ratio = false;
    for (std::size_t k = 2; k <= n; ++k) {
        const double sigma = x[k - 1] / x[k];
        undefined_ratio |= std::isnan(sigma);
        sigma_min = sigma < sigma_min ? sigma : sigma_min;
        sigma_max = sigma > sigma_max ? sigma : sigma_max;
    }
    check.passes = !undefined_ratio && check.lower < sigma_min && sigma_max < check.upper;
    check.sigma_min = undefined_ratio ? NAN : sigma_min;
    check.sigma_max = undefined_ratio ? NAN : sigma_max;
    if (check.passes) return check;
    double shift = -x[1];
    for (std::size_t k = 2; k <= n; ++k) {
        const double before = x[k - 1], after = x[k];
        const double term = before > after   ? (before - check.upper * after) / (check.upper - 1)
                            : before < after ? (check.lower * after - before) / (1 - check.lower)
                                             : -HUGE_VAL;
        if (std::isnan(term) || term == HUGE_VAL) {
            shift = HUGE_VAL;
            break;
        }
        shift = std::max({shift, -x[k], term});
    }
    check.shift = shift;
    return check;
}

double rho_max_in_one_pass(Sequence x, std::size_t n, double a) {
    const double factor = (1 - 0.5 * a) / (1 + 0.5 * a);
    double rho_max = 0;
    for (std::size_t k = 2; k <= n; ++k) {
        const double rho = std::fabs(1 - factor * (x[k - 1] / x[k]));
        if (std::isnan(rho)) return NAN;
        rho_max = std::max(rho_max, rho);
    }
    return rho_max;
}

std::uint64_t bits(std::optional<double> v) { return v ? std::bit_cast<std::uint64_t>(*v) : 1; }

// Long series are checked in pieces on several cores: the same bits as one pass, with ties of
// 0 and -0, ratios of 0/0 and x/0, overflowing terms and a first datum that is not a number.
TEST(ModelChecks, LongSeriesCheckedInPiecesAsInOnePass) {
    std::mt19937 random(8);
    for (int round = 0; round < 40; ++round) {
        const std::size_t n = 150'000 + random() % 100'000;
        Series x(n + 1), simulated(n + 1), residual(n + 1, 0.0);
        for (std::size_t k = 1; k <= n; ++k) {
            x[k] = round % 4 == 0 ? 100 + 1e-7 * static_cast<double>(k) : 50.0 + static_cast<double>(random() % 100);
            simulated[k] = x[k] + static_cast<double>(random() % 7) - 3;
            residual[k] = simulated[k] - x[k];
        }
        const std::size_t at = 1 + random() % n;
        switch (round % 8) {
        case 1:  // σ(2) = -0, then 0 in many pieces
            for (std::size_t k = at % 1000 + 3; k < n; k += 1000) x[k] = 1e-300, x[k + 1] = 1e300;
            x[1] = -1e-300, x[2] = 1e300;
            break;
        case 2: x[at] = 0, x[at % n + 1] = 0; break;        // 0/0 somewhere
        case 3: x[at] = 0; break;                           // x/0 = inf
        case 4: x[at] = 1e306, x[at % n + 1] = 1e-306; break;  // a term beyond the double range
        case 5: x[1] = NAN; break;
        case 6: for (std::size_t k = 1; k <= n; ++k) x[k] = -x[k]; break;
        case 7: x[at] = HUGE_VAL; break;
        default: break;
        }
        SCOPED_TRACE(testing::Message() << "round " << round << " n " << n << " at " << at);
        const LevelRatioCheck got = level_ratio_check(x, n), expected = level_ratio_in_one_pass(x, n);
        EXPECT_EQ(got.passes, expected.passes);
        EXPECT_EQ(bits(got.sigma_min), bits(expected.sigma_min));
        EXPECT_EQ(bits(got.sigma_max), bits(expected.sigma_max));
        EXPECT_EQ(bits(got.shift), bits(expected.shift));
        const double a = -0.01 * static_cast<double>(round % 3);
        EXPECT_EQ(bits(level_ratio_deviation(x, n, a).rho_max), bits(rho_max_in_one_pass(x, n, a)));

        // The fit's checks read x̂(1) as x(1) without a copy of the fit.
        Series first_is_datum = simulated;
        first_is_datum[1] = x[1];
        const DegreeResult degree = absolute_degree(x, first_is_datum, n);
        const FitChecks checks = fit_checks({x, simulated, residual, n, 1.5});
        EXPECT_EQ(bits(checks.epsilon), bits(degree.ok() ? degree.value : NAN));
        std::size_t within = 0;  // e(1) = 0 and e(2..n) against 0.6745·S1
        if (std::isfinite(checks.P)) {
            double mean = 0, x_mean = 0, spread = 0;
            for (std::size_t k = 2; k <= n; ++k) mean = mean + residual[k];
            mean = mean / static_cast<double>(n);
            for (std::size_t k = 1; k <= n; ++k) x_mean = x_mean + x[k];
            x_mean = x_mean / static_cast<double>(n);
            for (std::size_t k = 1; k <= n; ++k) spread = spread + (x[k] - x_mean) * (x[k] - x_mean);
            const double limit = 0.6745 * std::sqrt(spread / static_cast<double>(n));
            within = std::fabs(0 - mean) < limit ? 1 : 0;
            for (std::size_t k = 2; k <= n; ++k) within += std::fabs(residual[k] - mean) < limit ? 1 : 0;
            EXPECT_EQ(checks.P, static_cast<double>(within) / static_cast<double>(n));
        }
    }
}

}  // namespace
}  // namespace grey
