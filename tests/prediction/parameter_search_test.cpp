// Each parameter search scores its candidates by a path of its own (columns and powers made
// once, no fit built); its curve must still hold, point for point and to the bit, the error of
// the model's own estimate and fit at that value, and its choice the model's own estimate.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "prediction/bgm11.h"
#include "prediction/fgm11.h"
#include "prediction/ngbm_gamma_search.h"
#include "prediction/tpgm11.h"

namespace grey {
namespace {

using Curve = std::vector<std::pair<double, double>>;

struct SearchedSeries {
    std::string what;
    Series x;
    std::size_t n() const { return x.size() - 1; }
};

// Series that fit well, badly, not at some grid points, or not at all.
std::vector<SearchedSeries> searched_series() {
    std::vector<SearchedSeries> all;
    const auto made = [&all](const std::string& what, std::size_t n, auto value) {
        Series x(n + 1, 0.0);
        for (std::size_t k = 1; k <= n; ++k) x[k] = value(static_cast<double>(k));
        all.push_back({what, x});
    };
    std::mt19937_64 random(5);
    std::uniform_real_distribution<double> wobble(0.97, 1.03), anything(1, 100);
    made("growing with noise", 30, [&](double k) { return 20 * std::pow(1.06, k) * wobble(random); });
    made("noise", 12, [&](double) { return anything(random); });
    made("decaying", 8, [](double k) { return 50 * std::exp(-0.3 * k); });
    made("S-shaped", 15, [](double k) { return 100 / (1 + 9 * std::exp(-0.8 * k)); });
    made("constant", 6, [](double) { return 7.0; });
    made("fast growth, overflowing at some exponents", 20, [](double k) { return std::exp(0.9 * k); });
    made("huge values", 10, [](double k) { return 1e150 * k * k; });
    made("tiny values", 10, [](double k) { return 1e-200 * (1 + 0.05 * k); });
    made("longer than the tabled powers", 150, [&](double k) { return 10 * std::pow(1.01, k) * wobble(random); });
    made("the fewest data", 4, [](double k) { return 3 + k * k; });
    made("a datum of 0", 6, [](double k) { return k == 3 ? 0 : k; });
    return all;
}

void expect_same_curve(const Curve& got, const Curve& expected, const std::string& what) {
    ASSERT_EQ(got.size(), expected.size()) << what;
    for (std::size_t i = 0; i < got.size(); ++i) {
        ASSERT_EQ(got[i].first, expected[i].first) << what << ", point " << i;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(got[i].second), std::bit_cast<std::uint64_t>(expected[i].second))
            << what << " at " << got[i].first << ": " << std::hexfloat << got[i].second << " against " << expected[i].second;
    }
}

void expect_same_bits(double got, double expected, const std::string& what) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(expected))
        << what << ": " << std::hexfloat << got << " against " << expected;
}

// The grid of a search made with the model's own functions: (value, error) of every value
// whose estimate and fit are made, and the first refusal.
template <class Estimate, class Fit>
std::pair<Curve, std::optional<ModelRefusal>> plain_grid(int first, int last, double step, Estimate estimate, Fit fit) {
    Curve curve;
    std::optional<ModelRefusal> first_refusal;
    for (int j = first; j <= last; ++j) {
        const double value = j / step;
        const auto p = estimate(value);
        if (!p) {
            if (!first_refusal) first_refusal = p.refusal();
            continue;
        }
        const auto fitted = fit(*p);
        if (!fitted) {
            if (!first_refusal) first_refusal = fitted.refusal();
            continue;
        }
        curve.emplace_back(value, fitted->mean_relative_error);
    }
    return {curve, first_refusal};
}

TEST(ParameterSearch, Tpgm11PowerCurveIsThatOfItsEstimateAndFit) {
    const WorkWatch watch;
    for (const SearchedSeries& s : searched_series()) {
        const std::size_t n = s.n();
        const auto [curve, refusal] = plain_grid(
            1, 300, 100, [&](double alpha) { return tpgm11_estimate(s.x, n, alpha); },
            [&](const Tpgm11Parameters& p) { return tpgm11_fit(p, s.x, n, n); });
        const auto choice = tpgm11_best_power(s.x, n, watch);
        if (curve.empty()) {
            ASSERT_FALSE(choice) << s.what;
            EXPECT_EQ(choice.refusal(), refusal.value_or(ModelRefusal::beyond_range)) << s.what;
            continue;
        }
        ASSERT_TRUE(choice) << s.what;
        expect_same_curve(choice->grid, curve, "TPGM(1,1), " + s.what);
        const auto chosen = tpgm11_estimate(s.x, n, choice->parameters.alpha);
        ASSERT_TRUE(chosen);
        expect_same_bits(choice->parameters.a, chosen->a, s.what + ", a");
        expect_same_bits(choice->parameters.b, chosen->b, s.what + ", b");
        expect_same_bits(choice->parameters.c, chosen->c, s.what + ", c");
    }
}

TEST(ParameterSearch, Bgm11WeightCurveIsThatOfItsEstimateAndFit) {
    const WorkWatch watch;
    for (const SearchedSeries& s : searched_series()) {
        const std::size_t n = s.n();
        const auto [curve, refusal] = plain_grid(
            0, 100, 100, [&](double alpha) { return bgm11_estimate(s.x, n, alpha); },
            [&](const Bgm11Parameters& p) { return bgm11_fit(p, s.x, n, n); });
        const auto choice = bgm11_best_weight(s.x, n, watch);
        ASSERT_EQ(choice.ok(), !curve.empty()) << s.what;
        if (choice) expect_same_curve(choice->grid, curve, "BGM(1,1), " + s.what);
        const auto without_grid = bgm11_best_weight(s.x, n, watch, false);
        ASSERT_EQ(without_grid.ok(), choice.ok()) << s.what;
        if (!choice) {
            EXPECT_EQ(without_grid.refusal(), choice.refusal()) << s.what;
            continue;
        }
        EXPECT_TRUE(without_grid->grid.empty()) << s.what;
        expect_same_bits(without_grid->parameters.alpha, choice->parameters.alpha, s.what + ", α without the grid");
        expect_same_bits(without_grid->parameters.a, choice->parameters.a, s.what + ", a without the grid");
        expect_same_bits(without_grid->parameters.b, choice->parameters.b, s.what + ", b without the grid");
    }
}

TEST(ParameterSearch, Fgm11OrderCurveIsThatOfItsEstimateAndFit) {
    const WorkWatch watch;
    for (const SearchedSeries& s : searched_series()) {
        const std::size_t n = s.n();
        const auto [curve, refusal] = plain_grid(
            1, 100, 100, [&](double r) { return fgm11_estimate(s.x, n, r); },
            [&](const Fgm11Parameters& p) { return fgm11_fit(p, s.x, n, n); });
        const auto choice = fgm11_best_order(s.x, n, watch);
        const auto without_grid = fgm11_best_order(s.x, n, watch, false);
        ASSERT_EQ(without_grid.ok(), choice.ok()) << s.what;
        if (curve.empty()) {
            ASSERT_FALSE(choice) << s.what;
            EXPECT_EQ(choice.refusal(), refusal.value_or(ModelRefusal::beyond_range)) << s.what;
            EXPECT_EQ(without_grid.refusal(), choice.refusal()) << s.what;
            continue;
        }
        ASSERT_TRUE(choice) << s.what;
        expect_same_curve(choice->grid, curve, "FGM(1,1), " + s.what);
        EXPECT_TRUE(without_grid->grid.empty()) << s.what;
        expect_same_bits(without_grid->parameters.r, choice->parameters.r, s.what + ", r without the grid");
        expect_same_bits(without_grid->parameters.a, choice->parameters.a, s.what + ", a without the grid");
        expect_same_bits(without_grid->parameters.b, choice->parameters.b, s.what + ", b without the grid");
        const auto chosen = fgm11_estimate(s.x, n, choice->parameters.r);
        ASSERT_TRUE(chosen);
        expect_same_bits(choice->parameters.a, chosen->a, s.what + ", a");
        expect_same_bits(choice->parameters.b, chosen->b, s.what + ", b");
    }
}

TEST(ParameterSearch, NgbmGammaGridIsThatOfItsEstimateAndFit) {
    for (const SearchedSeries& s : searched_series()) {
        const std::size_t n = s.n();
        Curve curve;
        for (int j = 0; j <= 100; ++j) {
            const double gamma = -5 + j / 10.0;
            if (gamma == 1) continue;
            if (const auto error = ngbm_mean_relative_error(s.x, n, gamma)) curve.emplace_back(gamma, *error);
        }
        const auto choice = ngbm_best_gamma(s.x, n);
        ASSERT_EQ(choice.ok(), !curve.empty()) << s.what;
        // Without the grid, the points sure to be worse are left unfinished: the same choice.
        const auto without_grid = ngbm_best_gamma(s.x, n, false);
        ASSERT_EQ(without_grid.ok(), choice.ok()) << s.what;
        if (!choice) {
            EXPECT_EQ(without_grid.refusal(), choice.refusal()) << s.what;
            continue;
        }
        EXPECT_TRUE(without_grid->grid.empty()) << s.what;
        expect_same_bits(without_grid->parameters.gamma, choice->parameters.gamma, s.what + ", γ without the grid");
        expect_same_bits(without_grid->parameters.a, choice->parameters.a, s.what + ", a without the grid");
        expect_same_bits(without_grid->parameters.b, choice->parameters.b, s.what + ", b without the grid");
        expect_same_bits(without_grid->mean_relative_error, choice->mean_relative_error, s.what + ", error without the grid");
        expect_same_curve(choice->grid, curve, "NGBM(1,1), " + s.what);
        const double gamma = choice->parameters.gamma;
        const auto chosen = ngbm_estimate(s.x, n, gamma);
        const auto error = ngbm_mean_relative_error(s.x, n, gamma);
        ASSERT_TRUE(chosen && error) << s.what;
        expect_same_bits(choice->parameters.a, chosen->a, s.what + ", a");
        expect_same_bits(choice->parameters.b, chosen->b, s.what + ", b");
        expect_same_bits(choice->mean_relative_error, *error, s.what + ", error at the chosen γ");
    }
}

// The comparison searches a series and then its prefixes on one thread, and the searches
// keep what follows from a prefix of the data; each must still be the search of a thread
// that never searched before, whatever came before it: the same series, its prefixes, or a
// series that agrees with it up to some point only.
TEST(ParameterSearch, SearchesAfterOthersOnTheSameThreadAreThoseOfAFreshThread) {
    const Series whole = searched_series()[0].x;
    Series changed = whole;
    changed[20] *= 1.5;
    Series overflowing = searched_series()[5].x;
    const auto prefix = [](const Series& x, std::size_t n) { return Series(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(n + 1)); };
    const std::vector<std::pair<std::string, Series>> in_turn = {
        {"the whole series", whole},
        {"its first 25", prefix(whole, 25)},
        {"its first 29", prefix(whole, 29)},
        {"a series that differs from x(20) on", changed},
        {"the first 28 of that", prefix(changed, 28)},
        {"the first 10 of the first", prefix(whole, 10)},
        {"the first again", whole},
        {"another series", overflowing},
        {"the fewest data of the first", prefix(whole, 4)},
    };
    const WorkWatch watch;
    const auto on_a_fresh_thread = [](auto search) {
        decltype(search()) result = search();
        std::thread([&] { result = search(); }).join();
        return result;
    };
    for (const auto& step : in_turn) {
        const std::string& what = step.first;
        const Series& x = step.second;
        const std::size_t n = x.size() - 1;
        const auto ngbm = ngbm_best_gamma(x, n);
        const auto fresh_ngbm = on_a_fresh_thread([&] { return ngbm_best_gamma(x, n); });
        ASSERT_EQ(ngbm.ok(), fresh_ngbm.ok()) << what;
        if (ngbm) {
            expect_same_curve(ngbm->grid, fresh_ngbm->grid, "NGBM(1,1), " + what);
            expect_same_bits(ngbm->parameters.gamma, fresh_ngbm->parameters.gamma, what + ", γ");
            expect_same_bits(ngbm->parameters.a, fresh_ngbm->parameters.a, what + ", a");
            expect_same_bits(ngbm->parameters.b, fresh_ngbm->parameters.b, what + ", b");
        }
        const auto fgm = fgm11_best_order(x, n, watch);
        const auto fresh_fgm = on_a_fresh_thread([&] { return fgm11_best_order(x, n, watch); });
        ASSERT_EQ(fgm.ok(), fresh_fgm.ok()) << what;
        if (fgm) {
            expect_same_curve(fgm->grid, fresh_fgm->grid, "FGM(1,1), " + what);
            expect_same_bits(fgm->parameters.r, fresh_fgm->parameters.r, what + ", r");
            expect_same_bits(fgm->parameters.a, fresh_fgm->parameters.a, what + ", a");
            expect_same_bits(fgm->parameters.b, fresh_fgm->parameters.b, what + ", b");
        }
    }
}

}  // namespace
}  // namespace grey
