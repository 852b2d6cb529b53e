// GM(2,1): the textbook worked example, series made by its own difference equation, the two
// boundary conditions in each of the three cases of roots, and its refusals.
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "prediction/gm21.h"

namespace grey {
namespace {

// The GM(2,1) worked example of Liu Sifeng et al., Grey Systems Theory and Its Applications
// (灰色系统理论及其应用): X(0) = (41, 49, 61, 78, 96, 104), the constants of the time response from
// x̂(1)(1) = x(1) and x̂(1)(6) = x(1)(6). The figures cited for it (a1 = −1.0922, a2 = 0.1959,
// b = −31.7983, x̂(1)(k+1) = 203.85·e^(0.22622k) − 0.5325·e^(0.86597k) − 162.317) were written
// down without the book at hand, and its printed page could not be checked here; each of them is
// the exact value below rounded to its digits. The reference is the independent computation of
// gm21_worked_example.py (the book's steps in exact fractions and 60-digit decimals).
TEST(Gm21, TextbookWorkedExample) {
    const Series x{0, 41, 49, 61, 78, 96, 104};
    const auto near = [](double value, double exact) { return std::fabs(value - exact) <= 1e-11 * std::fabs(exact); };
    const auto p = gm21_estimate(x, 6);
    ASSERT_TRUE(p.ok());
    EXPECT_PRED2(near, p->a1, -1.0921963495858445);
    EXPECT_PRED2(near, p->a2, 0.19590334763048171);
    EXPECT_PRED2(near, p->b, -31.798347115982304);
    const auto r = gm21_response(*p, x, 6);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->roots, Gm21Roots::distinct_real);
    EXPECT_PRED2(near, r->c1, 203.84901286639292);
    EXPECT_PRED2(near, r->r1, 0.22622340416904300);
    EXPECT_PRED2(near, r->c2, -0.53250576942782373);
    EXPECT_PRED2(near, r->r2, 0.86597294541680154);
    EXPECT_PRED2(near, r->particular, -162.31650709696509);
    EXPECT_EQ(gm21_response_text(*r), "X(k+1)=203.849013*exp(0.226223*k)-0.532506*exp(0.865973*k)-162.316507");
    // x̂(0)(2..6) and three forecasts.
    const double restored[] = {51.014814407868067, 63.141237789758552, 77.211140171861211, 92.154789708006909,
                               104.47801792250526, 104.68156354644399, 68.687424376021597, -62.620279182087340};
    const auto fit = gm21_fit(*p, x, 6, 9);
    ASSERT_TRUE(fit.ok());
    for (std::size_t k = 2; k <= 9; ++k) EXPECT_PRED2(near, fit->simulated[k], restored[k - 2]) << k;
}

// x(1..N) that satisfy x(k) − x(k−1) + a1·x(k) + a2·z(k) = b exactly (up to each step's rounding).
Series made_by_the_equation(const Gm21Parameters& p, double x_first, std::size_t N) {
    Series x(N + 1, 0.0);
    x[1] = x_first;
    double X = x_first;  // X(k−1)
    for (std::size_t k = 2; k <= N; ++k) {
        // z(k) = X(k−1) + x(k)/2.
        x[k] = (p.b + x[k - 1] - p.a2 * X) / (1 + p.a1 + p.a2 / 2);
        X = X + x[k];
    }
    return x;
}

TEST(Gm21, ASeriesOfItsOwnEquationGivesItsParametersBack) {
    const struct {
        const char* what;
        Gm21Parameters p;
        Gm21Roots roots;
    } cases[] = {
        {"real roots", {-0.4, 0.02, -1}, Gm21Roots::distinct_real},
        {"complex roots (rising, then falling)", {-0.5, 0.1, -1}, Gm21Roots::complex},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Series x = made_by_the_equation(c.p, 10, 10);
        const auto p = gm21_estimate(x, 10);
        ASSERT_TRUE(p.ok());
        EXPECT_NEAR(p->a1, c.p.a1, 1e-9 * std::fabs(c.p.a1));
        EXPECT_NEAR(p->a2, c.p.a2, 1e-9 * std::fabs(c.p.a2));
        EXPECT_NEAR(p->b, c.p.b, 1e-9 * std::fabs(c.p.b));
        const auto r = gm21_response(*p, x, 10);
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r->roots, c.roots);
    }
}

TEST(Gm21, TheTimeResponseMeetsBothBoundaryConditionsInEveryCase) {
    const Series x{0, 41, 49, 61, 78, 96, 104};
    const double X_last = 41 + 49 + 61 + 78 + 96 + 104;
    const struct {
        const char* what;
        Gm21Parameters p;
        Gm21Roots roots;
    } cases[] = {
        {"two real roots", {-1.0922, 0.1959, -31.7983}, Gm21Roots::distinct_real},
        {"a double root (1 − 4·0.25 is exactly 0)", {-1, 0.25, -10}, Gm21Roots::double_real},
        {"complex roots", {-0.5, 0.1, -1}, Gm21Roots::complex},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = gm21_response(c.p, x, 6);
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r->roots, c.roots);
        const auto fit = gm21_fit(c.p, x, 6, 9);
        ASSERT_TRUE(fit.ok());
        // The restored values telescope: x(1) + x̂(2) + ... + x̂(6) is X̂(6), which must be X(6).
        double X = x[1];
        for (std::size_t k = 2; k <= 6; ++k) X = X + fit->simulated[k];
        EXPECT_NEAR(X, X_last, 1e-9 * X_last);
    }
}

TEST(Gm21, RootsComingTogetherGiveTheDoubleRootsCurve) {
    // Just past, at and just short of a1² = 4a2: the three forms must agree, which a basis of
    // e^(r1 t) and e^(r2 t) alone loses to cancellation.
    const Series x{0, 41, 49, 61, 78, 96, 104};
    const auto at = gm21_fit({-1, 0.25, -10}, x, 6, 10);
    const auto real = gm21_fit({-1, 0.25 * (1 - 1e-13), -10}, x, 6, 10);
    const auto complex = gm21_fit({-1, 0.25 * (1 + 1e-13), -10}, x, 6, 10);
    ASSERT_TRUE(at.ok() && real.ok() && complex.ok());
    for (std::size_t k = 2; k <= 10; ++k) {
        const double scale = std::fabs(at->simulated[k]);
        EXPECT_NEAR(real->simulated[k], at->simulated[k], 1e-9 * scale) << k;
        EXPECT_NEAR(complex->simulated[k], at->simulated[k], 1e-9 * scale) << k;
    }
}

TEST(Gm21, RefusesWhatItCannotFit) {
    const Series x{0, 41, 49, 61, 78, 96, 104};
    const struct {
        const char* what;
        Series x;
        std::size_t n;
        ModelRefusal refusal;
    } estimates[] = {
        {"three data", x, 3, ModelRefusal::too_few_data},
        {"a zero", Series{0, 1, 2, 0, 4, 5}, 5, ModelRefusal::non_positive_data},
        {"a constant series (Y all 0)", Series{0, 5, 5, 5, 5, 5}, 5, ModelRefusal::ill_conditioned},
    };
    for (const auto& c : estimates) {
        const auto refused = gm21_estimate(c.x, c.n);
        ASSERT_FALSE(refused.ok()) << c.what;
        EXPECT_EQ(refused.refusal(), c.refusal) << c.what;
    }
    // a2 = 0: no particular solution b/a2.
    const auto no_particular = gm21_fit({-0.5, 0, 1}, x, 6, 6);
    ASSERT_FALSE(no_particular.ok());
    EXPECT_EQ(no_particular.refusal(), ModelRefusal::zero_parameter);
    // a1 = 0, a2 = (π/5)²: β = π/5 and sin(β·(6 − 1)) = 0, the constant C2 undetermined.
    const double beta = std::numbers::pi / 5;
    const auto singular = gm21_response({0, beta * beta, 1}, x, 6);
    ASSERT_FALSE(singular.ok());
    EXPECT_EQ(singular.refusal(), ModelRefusal::ill_conditioned);
}

}  // namespace
}  // namespace grey
