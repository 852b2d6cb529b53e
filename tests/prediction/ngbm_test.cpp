#include <gtest/gtest.h>

#include <cmath>

#include "prediction/accumulation.h"
#include "prediction/gm11.h"
#include "prediction/ngbm.h"
#include "prediction/ngbm_gamma_search.h"
#include "prediction/verhulst.h"

namespace grey {
namespace {

double relative_gap(double value, double expected) { return std::fabs(value - expected) / std::fabs(expected); }

TEST(Ngbm, GammaZeroIsTheGm11Engine) {
    const Series cases[] = {
        {0, 1, 2, 3, 4},
        {0, 2.874, 3.278, 3.337, 3.39, 3.679},
        {0, 100, 95.5, 91.2, 87.1, 83.2, 79.4, 75.9},  // decaying
    };
    for (const Series& x : cases) {
        const std::size_t n = x.size() - 1;
        const auto gm11 = gm11_estimate_matrix(x, n);
        const auto ngbm = ngbm_estimate(x, n, 0);
        ASSERT_TRUE(gm11 && ngbm);
        EXPECT_LT(relative_gap(ngbm->a, gm11->a), 1e-12);
        EXPECT_LT(relative_gap(ngbm->b, gm11->b), 1e-12);
        const Gm11Fit expected = gm11_evaluate_plain(gm11->a, gm11->b, x, n, n + 3);
        const auto fit = ngbm_fit(*ngbm, x, n, n + 3);
        ASSERT_TRUE(fit);
        for (std::size_t k = 2; k <= n + 3; ++k) EXPECT_LT(relative_gap(fit->simulated[k], expected.simulated[k]), 1e-10);
        EXPECT_NEAR(fit->mean_relative_error, expected.mean_relative_error, 1e-9);
    }
}

TEST(Ngbm, GammaTwoIsTheVerhulstEngineOnTheAccumulatedSeries) {
    // The Verhulst engine takes the typed series as the accumulated one: with X = AGO(x)
    // its equations x(k) + a·z(k) = b·z(k)² are those of NGBM with γ = 2.
    const Series cases[] = {
        {0, 1, 1.5, 1.8, 1.9, 1.95},
        {0, 4.93, 2.33, 3.87, 4.35, 6.63, 7.15, 5.37, 6.39, 7.81, 8.35},
    };
    for (const Series& x : cases) {
        const std::size_t n = x.size() - 1;
        const Series X = accumulated_series(x, n);
        const auto verhulst = verhulst_estimate(X, n);
        const auto ngbm = ngbm_estimate(x, n, 2);
        ASSERT_TRUE(verhulst && ngbm);
        EXPECT_LT(relative_gap(ngbm->a, verhulst->a), 1e-11);
        EXPECT_LT(relative_gap(ngbm->b, verhulst->b), 1e-11);
        const auto fit = ngbm_fit(*ngbm, x, n, n + 2);
        ASSERT_TRUE(fit);
        // The Verhulst engine rounds its curve to 6 decimals.
        for (std::size_t k = 1; k <= n + 2; ++k) {
            EXPECT_NEAR(fit->accumulated[k], verhulst_value(verhulst->a, verhulst->b, X[1], static_cast<double>(k)),
                        6e-7);
        }
    }
}

TEST(Ngbm, WorkedExamples) {
    // Worked by hand with exact fractions for a and b (Verhulst form, γ = 2, and γ = 1/2),
    // and the response of the model in double arithmetic.
    const Series x = {0, 1, 1.5, 1.8, 1.9, 1.95};
    struct Case {
        double gamma, a, b;
        std::vector<double> simulated;  // k = 2..7
    };
    const Case cases[] = {
        {2, -0.80961659384021101, -0.077177212081305166,
         {1.0083077546856982, 1.6347213111880534, 2.069234253658085, 1.9323781942987912, 1.3548450275103932}},
        {0.5, 0.29923939297557378, 1.5248710767961513, {}},
    };
    for (const Case& c : cases) {
        const auto p = ngbm_estimate(x, 5, c.gamma);
        ASSERT_TRUE(p);
        EXPECT_LT(relative_gap(p->a, c.a), 1e-12) << c.gamma;
        EXPECT_LT(relative_gap(p->b, c.b), 1e-12) << c.gamma;
        EXPECT_EQ(p->gamma, c.gamma);
        if (c.simulated.empty()) continue;
        const auto fit = ngbm_fit(*p, x, 5, 6);
        ASSERT_TRUE(fit);
        for (std::size_t k = 2; k <= 6; ++k) EXPECT_LT(relative_gap(fit->simulated[k], c.simulated[k - 2]), 1e-10) << k;
        EXPECT_EQ(fit->accumulated[1], 1);
        EXPECT_NEAR(fit->residual[3], fit->simulated[3] - 1.8, 1e-15);
        EXPECT_NEAR(fit->relative_error[3], 100 * (fit->simulated[3] - 1.8) / 1.8, 1e-12);
    }
    EXPECT_EQ(ngbm_response_text(ngbm_estimate(x, 5, 2).value(), 1), "X(k+1)=[0.904674*exp(-0.809617*k)+0.095326]^(-1)");
}

TEST(Ngbm, Refusals) {
    const Series x = {0, 1, 2, 3, 4};
    struct Case {
        const char* shows;
        Series x;
        std::size_t n;
        double gamma;
        ModelRefusal refusal;
    };
    const Case cases[] = {
        {"γ = 1", x, 4, 1, ModelRefusal::gamma_one},
        {"γ not a number", x, 4, std::nan(""), ModelRefusal::beyond_range},
        {"too few data", x, 2, 0.5, ModelRefusal::too_few_data},
        {"a zero datum", Series{0, 1, 0, 3, 4}, 4, 0.5, ModelRefusal::non_positive_data},
        {"a negative datum", Series{0, 1, 2, -3, 4}, 4, 0.5, ModelRefusal::non_positive_data},
        {"γ near 1: the columns -z and z^γ are nearly the same", x, 4, 1 + 1e-12, ModelRefusal::ill_conditioned},
    };
    for (const Case& c : cases) {
        const auto p = ngbm_estimate(c.x, c.n, c.gamma);
        ASSERT_FALSE(p) << c.shows;
        EXPECT_EQ(p.refusal(), c.refusal) << c.shows;
    }
    // a = 0 leaves b/a undefined; an exploding curve is beyond the doubles.
    EXPECT_EQ(ngbm_fit({0, 1, 0.5}, x, 4, 4).refusal(), ModelRefusal::zero_parameter);
    EXPECT_EQ(ngbm_fit({-800, 1, 0}, x, 4, 4).refusal(), ModelRefusal::beyond_range);
    // A bracket that turns negative under the power 1/(1-γ) = 1/2: undefined, refused.
    EXPECT_EQ(ngbm_fit({1, -5, -1}, x, 4, 8).refusal(), ModelRefusal::beyond_range);
}

TEST(NgbmGammaSearch, TheBestExponentOfTheGridRefined) {
    // Data from NGBM responses (growing, and S-shaped towards saturation): the search must fit
    // them well, beat every point of its grid, be a least point of a fine grid around it, and
    // give the γ it shows.
    struct Case {
        double gamma, a, ratio;
    };
    for (const Case& c : {Case{0.4, -0.3, -2}, Case{-1.3, -0.2, 0.5}, Case{2.37, -0.5, 0.1}}) {
        const std::size_t n = 9;
        Series X(n + 1), x(n + 1, 0.0);
        const double power = 1 - c.gamma;
        for (std::size_t k = 1; k <= n; ++k) {
            X[k] = std::pow((std::pow(2.0, power) - c.ratio) * std::exp(-power * c.a * (k - 1.0)) + c.ratio, 1 / power);
            x[k] = k == 1 ? X[1] : X[k] - X[k - 1];
        }
        const auto choice = ngbm_best_gamma(x, n);
        ASSERT_TRUE(choice) << c.gamma;
        const double gamma = choice->parameters.gamma, error = choice->mean_relative_error;
        EXPECT_GE(gamma, least_searched_gamma);
        EXPECT_LE(gamma, most_searched_gamma);
        EXPECT_EQ(gamma, std::round(gamma * 1e6) / 1e6) << "shown as used";
        EXPECT_LT(error, 2.0) << c.gamma;
        for (int j = 0; j <= 100; ++j) {
            const auto grid_error = ngbm_mean_relative_error(x, n, -5 + j / 10.0);
            if (grid_error) {
                EXPECT_LE(error, *grid_error) << c.gamma << " against the grid point " << j;
            }
        }
        for (int j = -100; j <= 100; ++j) {
            const auto near_error = ngbm_mean_relative_error(x, n, gamma + j / 1000.0);
            if (near_error) {
                EXPECT_LE(error, *near_error + 1e-6) << c.gamma << " against " << gamma + j / 1000.0;
            }
        }
        const auto again = ngbm_mean_relative_error(x, n, gamma);
        ASSERT_TRUE(again);
        EXPECT_EQ(*again, error);
    }
}

TEST(NgbmGammaSearch, RefusesWhatNoExponentCanFit) {
    EXPECT_EQ(ngbm_best_gamma(Series{0, 1, -2, 3, 4}, 4).refusal(), ModelRefusal::non_positive_data);
    EXPECT_EQ(ngbm_best_gamma(Series{0, 1, 2}, 2).refusal(), ModelRefusal::too_few_data);
}

}  // namespace
}  // namespace grey
