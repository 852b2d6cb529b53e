#include <gtest/gtest.h>

#include <cmath>

#include "prediction/factor_future.h"
#include "prediction/gm0n.h"
#include "prediction/gm1n.h"

namespace grey {
namespace {

double relative_gap(double value, double expected) { return std::fabs(value - expected) / std::fabs(expected); }

// x1 = 2, 3, 4, 5.5, 7 with the factors x2 = 1, 2, 3, 4, 6 and x3 = 3, 1, 2, 2, 2.5.
const MultiSeries worked = {{}, {0, 2, 3, 4, 5.5, 7}, {0, 1, 2, 3, 4, 6}, {0, 3, 1, 2, 2, 2.5}};

TEST(Gm1n, WorkedExample) {
    // a and b by hand with exact fractions, the response in double arithmetic.
    const auto p = gm1n_estimate(worked);
    ASSERT_TRUE(p);
    EXPECT_LT(relative_gap(p->a, 0.040130751822982147), 1e-12);
    EXPECT_LT(relative_gap(p->b[2], -0.017500628614533567), 1e-11);
    EXPECT_LT(relative_gap(p->b[3], 0.76147850138295192), 1e-12);
    const auto fit = gm1n_fit(*p, worked, 5);
    ASSERT_TRUE(fit);
    const double simulated[] = {2.8554712986869646, 5.5691324272095812, 8.0721173266943396, 11.719084869450683};
    for (std::size_t k = 2; k <= 5; ++k) EXPECT_LT(relative_gap(fit->simulated[k], simulated[k - 2]), 1e-10) << k;
    EXPECT_EQ(fit->accumulated[1], 2);
    double sum = 0;
    for (std::size_t k = 2; k <= 5; ++k) sum += std::fabs(100 * (simulated[k - 2] - worked[1][k]) / worked[1][k]);
    EXPECT_NEAR(fit->mean_relative_error, sum / 4, 1e-8);
    EXPECT_EQ(gm1n_response_text(*p, 2), "X1(k+1)=(2-S(k+1))*exp(-0.040131*k)+S(k+1)，S(k)=-0.43609*X2(k)+18.974937*X3(k)");
}

TEST(Gm1n, RecoversTheParametersOfDataItsEquationMade) {
    // x1(k) + 0.5·z1(k) = 0.8·X2(k), solved for x1(k) step by step.
    MultiSeries x = {{}, Series(7, 0.0), {0, 1, 2, 3, 4, 5, 6}};
    x[1][1] = 3;
    double X1 = 3, X2 = 1;
    for (std::size_t k = 2; k <= 6; ++k) {
        X2 += x[2][k];
        x[1][k] = (0.8 * X2 - 0.5 * X1) / 1.25;
        X1 += x[1][k];
    }
    const auto p = gm1n_estimate(x);
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->a, 0.5, 1e-13);
    EXPECT_NEAR(p->b[2], 0.8, 1e-13);
}

TEST(Gm0n, WorkedExampleAndAnExactRelation) {
    const auto p = gm0n_estimate(worked);
    ASSERT_TRUE(p);
    EXPECT_LT(relative_gap(p->a, -0.98243243243243239), 1e-12);
    EXPECT_LT(relative_gap(p->b[2], 0.86081081081081079), 1e-12);
    EXPECT_LT(relative_gap(p->b[3], 0.83513513513513515), 1e-12);
    const auto fit = gm0n_fit(*p, worked, 5);
    ASSERT_TRUE(fit);
    const double simulated[] = {2.9405405405405407, 4.2527027027027025, 5.1135135135135155, 7.2527027027027025};
    for (std::size_t k = 2; k <= 5; ++k) EXPECT_LT(relative_gap(fit->simulated[k], simulated[k - 2]), 1e-11) << k;
    EXPECT_EQ(gm0n_response_text(*p), "X1(k)=-0.982432+0.860811*X2(k)+0.835135*X3(k)");

    // X1(k) = 1 + 2·X2(k) + 0.5·X3(k) exactly for k ≥ 2.
    const MultiSeries exact = {{}, {0, 4, 5, 6.5, 9.5, 10.5}, {0, 1, 2, 3, 4, 5}, {0, 2, 2, 1, 3, 1}};
    const auto q = gm0n_estimate(exact);
    ASSERT_TRUE(q);
    EXPECT_NEAR(q->a, 1, 1e-13);
    EXPECT_NEAR(q->b[2], 2, 1e-13);
    EXPECT_NEAR(q->b[3], 0.5, 1e-13);
    const auto exact_fit = gm0n_fit(*q, exact, 5);
    ASSERT_TRUE(exact_fit);
    for (std::size_t k = 2; k <= 5; ++k) EXPECT_NEAR(exact_fit->simulated[k], exact[1][k], 1e-12) << k;
}

TEST(MultivariableModels, Refusals) {
    struct Case {
        const char* shows;
        MultiSeries x;
        ModelRefusal refusal;
    };
    const Case cases[] = {
        {"no factor", {{}, {0, 1, 2, 3}}, ModelRefusal::no_factor},
        {"n < N + 1", {{}, {0, 1, 2}, {0, 1, 2}, {0, 3, 4}}, ModelRefusal::too_few_data},
        {"a factor shorter than x1", {{}, {0, 1, 2, 3, 4}, {0, 1, 2, 3}}, ModelRefusal::factor_too_short},
        {"a zero datum of x1", {{}, {0, 1, 0, 3, 4}, {0, 1, 2, 3, 4}}, ModelRefusal::non_positive_data},
        {"two factors of the same shape", {{}, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}, {0, 2, 4, 6, 8, 10}},
         ModelRefusal::ill_conditioned},
        {"a zero factor", {{}, {0, 1, 2, 3, 4}, {0, 0, 0, 0, 0}}, ModelRefusal::ill_conditioned},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gm1n_estimate(c.x).refusal(), c.refusal) << c.shows;
        EXPECT_EQ(gm0n_estimate(c.x).refusal(), c.refusal) << c.shows;
    }
    const MultivariableParameters zero_a{0, {0, 0, 1}};
    EXPECT_EQ(gm1n_fit(zero_a, worked, 5).refusal(), ModelRefusal::zero_parameter);
    EXPECT_EQ(gm1n_fit(MultivariableParameters{-800, {0, 0, 1, 1}}, worked, 5).refusal(), ModelRefusal::beyond_range);
    EXPECT_EQ(gm0n_fit(MultivariableParameters{1, {0, 0, 1e308, 1e308}}, worked, 5).refusal(), ModelRefusal::beyond_range);
    EXPECT_EQ(gm1n_fit(MultivariableParameters{1, {0, 0, 1, 1}}, worked, 6).refusal(), ModelRefusal::factor_too_short);
}

TEST(FactorFuture, GivenValuesFirstThenGm11) {
    // x2 gives two future values, x3 one, x4 none and is constant, so it stays constant.
    const MultiSeries x = {
        {}, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4, 5, 6}, {0, 2, 2.2, 2.42, 2.662, 2.9282}, {0, 5, 5, 5, 5},
    };
    const FactorFuture future = continue_factors(x, 4, 3);
    ASSERT_EQ(future.refused_factor, 0u);
    EXPECT_EQ(future.given, (std::vector<std::size_t>{0, 0, 2, 1, 0}));
    for (std::size_t i = 2; i <= 4; ++i) ASSERT_EQ(series_length(future.x[i]), 7u) << i;
    for (std::size_t k = 1; k <= 6; ++k) EXPECT_EQ(future.x[2][k], x[2][k]);
    for (std::size_t k = 1; k <= 5; ++k) EXPECT_EQ(future.x[3][k], x[3][k]);
    const auto x2_after = gm11_continuation(x[2], 6, 1), x3_after = gm11_continuation(x[3], 5, 2);
    ASSERT_TRUE(x2_after && x3_after);
    EXPECT_EQ(future.x[2][7], (*x2_after)[7]);
    EXPECT_EQ(future.x[3][6], (*x3_after)[6]);
    EXPECT_EQ(future.x[3][7], (*x3_after)[7]);
    // Nearly geometric with ratio 1.1: GM(1,1) continues it by about that ratio.
    EXPECT_NEAR(future.x[3][6] / 2.9282, 1.1, 2e-3);
    for (std::size_t k = 5; k <= 7; ++k) EXPECT_NEAR(future.x[4][k], 5, 1e-12) << k;
    // A longer given future is cut to the steps asked for.
    EXPECT_EQ(series_length(continue_factors(x, 4, 1).x[2]), 5u);
}

TEST(FactorFuture, AFactorGm11CannotContinueIsNamed) {
    // x3 is not positive: its given future step serves, a second step it cannot have.
    const MultiSeries x = {{}, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4, 5}, {0, 1, -2, 3, 4, 5}};
    EXPECT_EQ(continue_factors(x, 4, 1).refused_factor, 0u);
    const FactorFuture longer = continue_factors(x, 4, 2);
    EXPECT_EQ(longer.refused_factor, 3u);
    EXPECT_EQ(longer.refusal, ModelRefusal::non_positive_data);
}

}  // namespace
}  // namespace grey
