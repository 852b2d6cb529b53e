#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "prediction/dgm.h"
#include "prediction/gm11.h"
#include "prediction/least_squares.h"
#include "prediction/verhulst.h"

namespace grey {
namespace {

// The equations of each model as columns, 1-based, the way their descriptions state them.
struct Columns {
    Series column1, column2, Y;
};

Columns gm11_columns(const Series& x0, std::size_t n) {
    Columns e{Series(n, 0.0), Series(n, 1.0), Series(n, 0.0)};
    double x1 = 0 + x0[1];
    for (std::size_t j = 1; j + 1 <= n; ++j) {
        const double next = x1 + x0[j + 1];
        e.column1[j] = -((next + x1) / 2);
        e.Y[j] = x0[j + 1];
        x1 = next;
    }
    return e;
}

Columns dgm_columns(const Series& x, std::size_t n) {
    Columns e{Series(n, 0.0), Series(n, 1.0), Series(n, 0.0)};
    for (std::size_t k = 1; k + 1 <= n; ++k) {
        e.column1[k] = -x[k + 1];
        e.Y[k] = x[k + 1] - x[k];
    }
    return e;
}

Columns verhulst_columns(const Series& x, std::size_t n) {
    Columns e{Series(n, 0.0), Series(n, 0.0), Series(n, 0.0)};
    for (std::size_t k = 1; k + 1 <= n; ++k) {
        const double z = (x[k] + x[k + 1]) / 2;
        e.column1[k] = -z;
        e.column2[k] = z * z;
        e.Y[k] = x[k + 1] - x[k];
    }
    return e;
}

// What the estimates were when they were made from the columns, in a pass per sum.
struct Reference {
    bool in_range;
    std::optional<TwoParameters> theta;
    bool slope_is_zero;
};
Reference reference_of(const Columns& e) {
    return {normal_equations_in_range(e.column1, e.column2, e.Y), normal_equation_solve(e.column1, e.column2, e.Y),
            least_squares_slope_is_zero(e.column1, e.Y)};
}

std::string bits(const std::optional<TwoParameters>& p) {
    if (!p) return "none";
    return std::to_string(std::bit_cast<std::uint64_t>(p->theta1)) + " " + std::to_string(std::bit_cast<std::uint64_t>(p->theta2));
}
template <class Parameters>
std::string bits(const std::optional<Parameters>& p) {
    return p ? bits(std::optional<TwoParameters>(TwoParameters{p->a, p->b})) : "none";
}

// Series of every kind the estimates meet: growth, noise, constants (a slope of exactly 0),
// slopes a hair from 0, values near the ends of the double range, zeros and signs.
Series hostile_series(std::mt19937& random, std::size_t n, int kind) {
    std::uniform_real_distribution<double> unit(0.5, 1.5);
    const double scales[] = {1, 1e-7, 1e100, 1e155, 1e-160, 1e-200, 3.3};
    const double scale = scales[random() % std::size(scales)];
    Series x(n + 1, 0.0);
    for (std::size_t k = 1; k <= n; ++k) {
        const double t = static_cast<double>(k);
        switch (kind) {
        case 0: x[k] = scale * unit(random); break;
        case 1: x[k] = scale * std::pow(1 + 0.01 * unit(random), t); break;
        case 2: x[k] = scale; break;
        case 3: x[k] = scale * (1 + (k % 2 ? 1e-15 : -1e-15)); break;
        case 4: x[k] = scale * 100 * std::pow(1 + 1e-13, t); break;
        case 5: x[k] = k == 1 ? 1000 * scale : scale; break;
        case 6: x[k] = random() % 5 == 0 ? 0.0 : scale * (unit(random) - 1); break;
        default: x[k] = scale * std::ldexp(unit(random), static_cast<int>(random() % 40) - 20); break;
        }
    }
    return x;
}

// The estimates from rows made one at a time, a pass for several sums, against the same from
// the columns: the same bits, the same refusals.
TEST(NormalEquationsByRows, SameBitsAsTheColumnsSumBySum) {
    std::mt19937 random(31);
    for (int round = 0; round < 6000; ++round) {
        const std::size_t n = round % 100 == 0 ? 20000 + random() % 1000 : 2 + random() % 40;
        const Series x = hostile_series(random, n, round % 8);
        SCOPED_TRACE(testing::Message() << "round " << round << " n " << n << " x1 " << x[1]);

        const Reference gm11 = reference_of(gm11_columns(x, n));
        const auto gm11_ranged = gm11_estimate_in_range(x, n);
        std::optional<TwoParameters> gm11_expected = gm11.theta;
        if (gm11_expected && gm11.slope_is_zero) gm11_expected->theta1 = 0;
        EXPECT_EQ(gm11_equations_in_range(x, n), gm11.in_range);
        EXPECT_EQ(gm11_ranged.in_range, gm11.in_range);
        EXPECT_EQ(bits(gm11_estimate_matrix(x, n)), bits(gm11_expected));
        EXPECT_EQ(bits(gm11_ranged.estimate), gm11.in_range ? bits(gm11_expected) : "none");

        const Reference dgm = reference_of(dgm_columns(x, n));
        const auto dgm_ranged = dgm_estimate_in_range(x, n);
        EXPECT_EQ(dgm_equations_in_range(x, n), dgm.in_range);
        EXPECT_EQ(dgm_ranged.in_range, dgm.in_range);
        EXPECT_EQ(bits(dgm_estimate(x, n)), bits(dgm.theta));
        EXPECT_EQ(bits(dgm_ranged.estimate), dgm.in_range ? bits(dgm.theta) : "none");

        const Reference verhulst = reference_of(verhulst_columns(x, n));
        std::optional<TwoParameters> verhulst_expected = verhulst.theta;
        if (verhulst_expected && !(std::isfinite(verhulst_expected->theta1) && std::isfinite(verhulst_expected->theta2))) {
            verhulst_expected.reset();
        }
        const auto verhulst_ranged = verhulst_estimate_in_range(x, n);
        EXPECT_EQ(verhulst_equations_in_range(x, n), verhulst.in_range);
        EXPECT_EQ(verhulst_ranged.in_range, verhulst.in_range);
        EXPECT_EQ(bits(verhulst_estimate(x, n)), bits(verhulst_expected));
        EXPECT_EQ(bits(verhulst_ranged.estimate), verhulst.in_range ? bits(verhulst_expected) : "none");
    }
}

// The slope test decided from the plain sums says "not 0" only where the full test does, and
// leaves the slopes near 0 to it.
TEST(NormalEquationsByRows, PlainSumsLeaveSlopesNearZeroToTheFullTest) {
    std::mt19937 random(5);
    int decided = 0, left = 0;
    for (int round = 0; round < 4000; ++round) {
        const std::size_t n = 3 + random() % 60;
        const Series x = hostile_series(random, n, round % 8);
        const Columns e = gm11_columns(x, n);
        const auto rows = [&e](auto&& visit) {
            for (std::size_t k = 1; k < e.Y.size(); ++k) visit(e.column1[k], e.column2[k], e.Y[k]);
        };
        const NormalEquationSums sums = normal_equation_sums(rows);
        const bool zero = least_squares_slope_is_zero(e.column1, e.Y);
        if (slope_clearly_nonzero(sums)) {
            ++decided;
            EXPECT_FALSE(zero) << round;
        } else {
            ++left;
        }
        EXPECT_EQ(least_squares_slope_is_zero(rows, sums), zero) << round;
    }
    EXPECT_GT(decided, 1000);  // the plain sums decide the common series
    EXPECT_GT(left, 500);      // and leave the constant ones
}

}  // namespace
}  // namespace grey
