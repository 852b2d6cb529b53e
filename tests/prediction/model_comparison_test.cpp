// The comparison of the registered models: its scores against values worked out by hand,
// its defaults and refusals, the ranking and the recommendation.
#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "core/display_round.h"
#include "core/number_text.h"
#include "prediction/model_comparison.h"
#include "prediction/model_comparison_texts.h"
#include "prediction/model_registry.h"

namespace grey {
namespace {

Series series_of(std::initializer_list<double> values) {
    Series x{0.0};
    x.insert(x.end(), values);
    return x;
}

ModelComparison comparison_of(const ComparisonOutcome& outcome) {
    if (const auto* error = std::get_if<ComparisonInputError>(&outcome)) {
        ADD_FAILURE() << "refused: " << comparison_refusal_text(*error);
        return {};
    }
    return std::get<ModelComparison>(outcome);
}

const ComparedModel* row_of(const ModelComparison& comparison, const char* id) {
    for (const ComparedModel& row : comparison.rows) {
        if (std::string(row.model->id) == id) return &row;
    }
    return nullptr;
}

double parameter_of(const std::vector<NamedValue>& parameters, const std::string& name) {
    for (const NamedValue& p : parameters) {
        if (p.name == name) return p.value;
    }
    return NAN;
}

const Series eight_values = series_of({2.874, 3.278, 3.337, 3.390, 3.679, 3.85, 4.12, 4.30});

// GM(1,1) on eight values, h = k = 2 by default. Worked out by hand from the normal equations
// of the least squares fit (z(k) the means of neighbouring accumulated values, unrounded):
// training x(1..6): a = -0.0429053654, b = 3.0200901165; x̂(7) = 3.9803162315,
// x̂(8) = 4.1548097400; holdout MAPE (|3.98032-4.12|/4.12 + |4.15481-4.30|/4.30)/2·100;
// rolling origins 6 and 7 forecast x(7) with 3.390383 % and x(8) with 0.910182 % error.
// The model rounds each step to 6 decimals, hence the tolerance.
TEST(ModelComparison, Gm11ScoresAreThoseWorkedOutByHand) {
    const ModelComparison comparison = comparison_of(compare_models({eight_values, {}}, {}));
    EXPECT_EQ(comparison.h, 2u);
    EXPECT_EQ(comparison.k, 2u);
    EXPECT_EQ(comparison.H, 3u);
    const ComparedModel* gm11 = row_of(comparison, "gm11");
    ASSERT_NE(gm11, nullptr);
    ASSERT_TRUE(gm11->scored());
    EXPECT_NEAR(parameter_of(gm11->training_parameters, "a"), -0.0429053654, 1e-6);
    EXPECT_NEAR(parameter_of(gm11->training_parameters, "b"), 3.0200901165, 1e-5);
    EXPECT_NEAR(*gm11->fit_mape, 1.4766834991, 1e-4);
    EXPECT_NEAR(gm11->fitted[7], 3.9803162315, 2e-6);
    EXPECT_NEAR(gm11->fitted[8], 4.1548097400, 2e-6);
    EXPECT_NEAR(*gm11->holdout_mape, 3.3834502015, 1e-4);
    EXPECT_NEAR(*gm11->holdout_rmse, 0.1424636212, 1e-5);
    EXPECT_NEAR(*gm11->rolling_mape, 2.1502823846, 1e-4);
    EXPECT_EQ(gm11->rolling_failed, 0u);
    ASSERT_EQ(gm11->forecasts.size(), 4u);
    // The forecasts are of the fit to all eight values.
    const auto whole = fit(*gm11->model, {eight_values, {}}, {}, 3);
    ASSERT_TRUE(whole.ok());
    for (std::size_t j = 1; j <= 3; ++j) EXPECT_EQ(gm11->forecasts[j], whole->fit.simulated[8 + j]);
    // Its fit MAPE is the model's own mean relative error, as its window shows it.
    const auto training = fit(*gm11->model, {series_of({2.874, 3.278, 3.337, 3.390, 3.679, 3.85}), {}}, {});
    EXPECT_EQ(*gm11->fit_mape, training->fit.mean_relative_error);
}

TEST(ModelComparison, DefaultsFollowTheLengthOfTheSeries) {
    const struct {
        std::size_t n, h;
    } cases[] = {{4, 0}, {5, 1}, {7, 1}, {8, 2}, {11, 2}, {12, 3}, {20, 5}, {40, 5}, {1000, 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(default_holdout(c.n), c.h) << c.n;
        EXPECT_EQ(default_rolling(c.n), c.h) << c.n;
        Series x{0.0};
        for (std::size_t k = 1; k <= c.n; ++k) x.push_back(3 + 0.2 * static_cast<double>(k) + (k % 3 ? 0.05 : -0.05));
        const ModelComparison comparison = comparison_of(compare_models({x, {}}, {.models = {"gm11"}}));
        EXPECT_EQ(comparison.h, c.h) << c.n;
        EXPECT_EQ(comparison.k, c.h) << c.n;
        EXPECT_EQ(comparison.H, default_horizon);
        EXPECT_TRUE(comparison.h_default && comparison.k_default && comparison.H_default);
    }
}

TEST(ModelComparison, RefusesInputOutsideItsRangesNamingTheRange) {
    const Series eight = eight_values;
    Series short_factor = series_of({1, 2, 3, 4, 5, 6, 7});
    const struct {
        const char* what;
        ModelData data;
        ComparisonOptions options;
        ComparisonRefusal refusal;
        std::string message;
    } cases[] = {
        {"three values", {series_of({1, 2, 3}), {}}, {}, ComparisonRefusal::too_few_data, "比较模型至少需要4个数据。"},
        {"h beyond n - 4", {eight, {}}, {.holdout = 5}, ComparisonRefusal::holdout_out_of_range,
         "留出点数h须为0到4之间的整数，请重新输入。"},
        {"k beyond n - 4", {eight, {}}, {.rolling = 5}, ComparisonRefusal::rolling_out_of_range,
         "滚动起点数k须为0到4之间的整数，请重新输入。"},
        {"H = 0", {eight, {}}, {.horizon = 0}, ComparisonRefusal::horizon_out_of_range, "预测步数H须为1到100之间的整数，请重新输入。"},
        {"H = 101", {eight, {}}, {.horizon = 101}, ComparisonRefusal::horizon_out_of_range,
         "预测步数H须为1到100之间的整数，请重新输入。"},
        {"a factor of another length", {eight, {short_factor}}, {}, ComparisonRefusal::factor_length,
         "第1个因素序列的数据个数与序列不同，须有8个。"},
        {"an unknown model", {eight, {}}, {.models = {"gm11", "nosuch"}}, ComparisonRefusal::unknown_model,
         "没有标识为“nosuch”的模型。"},
    };
    for (const auto& c : cases) {
        const auto outcome = compare_models(c.data, c.options);
        const auto* error = std::get_if<ComparisonInputError>(&outcome);
        ASSERT_NE(error, nullptr) << c.what;
        EXPECT_EQ(error->refusal, c.refusal) << c.what;
        EXPECT_EQ(comparison_refusal_text(*error, c.options.models), c.message) << c.what;
    }
    // The edges themselves are allowed.
    EXPECT_TRUE(std::holds_alternative<ModelComparison>(compare_models({eight, {}}, {.holdout = 4, .rolling = 4, .horizon = 100})));
    EXPECT_TRUE(std::holds_alternative<ModelComparison>(compare_models({eight, {}}, {.holdout = 0, .rolling = 0, .horizon = 1})));
}

TEST(ModelComparison, ModelsWithoutTheirFactorsOrWithTooFewDataRankLastWithTheReason) {
    const ModelComparison comparison = comparison_of(compare_models({eight_values, {}}, {}));
    ASSERT_EQ(comparison.rows.size(), prediction_models().size());
    for (const char* id : {"gm1n", "gm0n"}) {
        const ComparedModel* row = row_of(comparison, id);
        ASSERT_NE(row, nullptr);
        EXPECT_FALSE(row->scored());
        EXPECT_EQ(comparison_note(comparison, *row), "需要因素序列");
        EXPECT_FALSE(row->holdout_mape || row->fit_mape || row->rolling_mape || row->C);
        EXPECT_GT(row->rank, prediction_models().size() - 2);
    }

    // Three factors make GM(1,N) need five data: holding out 3 of 7 leaves it four.
    Series x = series_of({3, 3.3, 3.5, 3.9, 4.2, 4.4, 4.9});
    std::vector<Series> factors;
    for (int f = 0; f < 3; ++f) {
        Series factor{0.0};
        for (std::size_t k = 1; k <= 7; ++k) factor.push_back(1 + f + 0.4 * static_cast<double>(k) + ((k + f) % 2 ? 0.1 : -0.1));
        factors.push_back(factor);
    }
    const ModelComparison with_factors = comparison_of(compare_models({x, factors}, {.holdout = 3, .rolling = 3}));
    const ComparedModel* gm1n = row_of(with_factors, "gm1n");
    ASSERT_NE(gm1n, nullptr);
    EXPECT_FALSE(gm1n->scored());
    EXPECT_EQ(gm1n->least_length, 5u);
    EXPECT_EQ(comparison_note(with_factors, *gm1n), "留出3点后只剩4个数据，该模型至少需要5个");
    for (const ComparedModel& row : with_factors.rows) {
        if (row.scored()) {
            EXPECT_LT(row.rank, gm1n->rank) << row.model->id;
        }
    }
}

TEST(ModelComparison, RowsAreRankedByHoldoutErrorThenRefusedInRegistryOrder) {
    const ModelComparison comparison = comparison_of(compare_models({eight_values, {}}, {}));
    bool refused_seen = false;
    std::size_t last_refused_index = 0;
    for (std::size_t i = 0; i < comparison.rows.size(); ++i) {
        const ComparedModel& row = comparison.rows[i];
        EXPECT_EQ(row.rank, i + 1);
        if (!row.scored()) {
            if (refused_seen) {
                EXPECT_GT(row.registry_index, last_refused_index);
            }
            refused_seen = true;
            last_refused_index = row.registry_index;
            continue;
        }
        EXPECT_FALSE(refused_seen) << "a scored row after a refused one";
        if (i > 0 && comparison.rows[i - 1].scored()) {
            EXPECT_LE(*comparison.rows[i - 1].holdout_mape, *row.holdout_mape);
        }
    }
    ASSERT_TRUE(comparison.recommended);
    const std::string text = recommendation_text(comparison);
    const std::string best = comparison.rows[0].model->name;
    EXPECT_EQ(text.rfind("推荐：" + best, 0), 0u) << text;
    EXPECT_NE(text.find("留出2点平均相对误差"), std::string::npos) << text;
    EXPECT_EQ(text.find("注意：只有"), std::string::npos) << "eight values are enough: " << text;
}

TEST(ModelComparison, WarnsOfFewDataPoorForecastsAndAFailingLevelRatioTest) {
    // Seven values that jump: every model forecasts the last two badly, the ratios fail.
    const ModelComparison comparison = comparison_of(compare_models({series_of({10, 11, 12, 13, 14, 30, 60}), {}}, {}));
    const auto& w = comparison.warnings;
    const auto has = [&w](RecommendationWarning warning) { return std::find(w.begin(), w.end(), warning) != w.end(); };
    EXPECT_TRUE(has(RecommendationWarning::few_data));
    EXPECT_TRUE(has(RecommendationWarning::poor_forecasts));
    EXPECT_TRUE(has(RecommendationWarning::level_ratio_fails));
    const std::string text = recommendation_text(comparison);
    EXPECT_NE(text.find("只有7个数据"), std::string::npos) << text;
    EXPECT_NE(text.find("超过10%"), std::string::npos) << text;
    EXPECT_NE(text.find("级比检验未通过"), std::string::npos) << text;
}

TEST(ModelComparison, WithNoHoldoutTheRankingRestsOnTheFit) {
    const ModelComparison comparison = comparison_of(compare_models({eight_values, {}}, {.holdout = 0}));
    EXPECT_EQ(comparison.h, 0u);
    EXPECT_EQ(comparison.k, 2u);
    for (std::size_t i = 0; i < comparison.rows.size(); ++i) {
        const ComparedModel& row = comparison.rows[i];
        EXPECT_FALSE(row.holdout_mape || row.holdout_rmse);
        if (i > 0 && row.scored()) {
            EXPECT_LE(*comparison.rows[i - 1].fit_mape, *row.fit_mape);
        }
    }
    const std::string text = recommendation_text(comparison);
    EXPECT_NE(text.find("推荐仅依据拟合误差"), std::string::npos) << text;
    const auto fields = comparison_row_fields(comparison, comparison.rows[0]);
    ASSERT_EQ(fields.size(), 11u);
    EXPECT_EQ(fields[4], "");
    EXPECT_EQ(fields[5], "");
    EXPECT_NE(fields[3], "");
}

// Searched on the training part only: the γ of NGBM and the r of FGM for the held-out score
// are those the search gives for x(1..n−h), not those of the whole series.
TEST(ModelComparison, ASearchedParameterSeesOnlyTheTrainingPart) {
    const Series x = series_of({10, 14, 16, 17, 17.5, 17.8, 20, 25});
    const Series training = series_of({10, 14, 16, 17, 17.5, 17.8});
    const ModelComparison comparison = comparison_of(compare_models({x, {}}, {.models = {"ngbm", "fgm11"}}));
    for (const auto& [id, name] : {std::pair{"ngbm", "γ"}, std::pair{"fgm11", "r"}}) {
        SCOPED_TRACE(id);
        const ComparedModel* row = row_of(comparison, id);
        ASSERT_TRUE(row && row->scored());
        const PredictionModel& model = *row->model;
        const auto on_training = fit(model, {training, {}}, {}, 2);
        const auto on_whole = fit(model, {x, {}}, {}, 0);
        ASSERT_TRUE(on_training.ok() && on_whole.ok());
        const double chosen_on_training = parameter_of(on_training->estimate.parameters, name);
        const double chosen_on_whole = parameter_of(on_whole->estimate.parameters, name);
        ASSERT_NE(chosen_on_training, chosen_on_whole) << "the series does not tell the two searches apart";
        EXPECT_EQ(parameter_of(row->training_parameters, name), chosen_on_training);
        EXPECT_EQ(parameter_of(row->parameters, name), chosen_on_whole);
        EXPECT_EQ(row->fitted[7], on_training->fit.simulated[7]);
        EXPECT_EQ(row->fitted[8], on_training->fit.simulated[8]);
    }
}

TEST(ModelComparison, TheSameDataGiveTheSameComparison) {
    const Series x = series_of({5.1, 5.6, 6.3, 6.9, 7.2, 8.4, 9.0, 9.9, 11.3, 12.0, 13.6, 14.1});
    const ModelComparison first = comparison_of(compare_models({x, {}}, {}));
    for (int run = 0; run < 3; ++run) {
        const ModelComparison again = comparison_of(compare_models({x, {}}, {}));
        ASSERT_EQ(again.rows.size(), first.rows.size());
        for (std::size_t i = 0; i < first.rows.size(); ++i) {
            EXPECT_EQ(again.rows[i].model, first.rows[i].model);
            EXPECT_EQ(comparison_row_text(again, again.rows[i]), comparison_row_text(first, first.rows[i]));
            EXPECT_EQ(again.rows[i].fitted, first.rows[i].fitted);
        }
        EXPECT_EQ(recommendation_text(again), recommendation_text(first));
    }
}

bool shows_no_garbage(const std::string& text) {
    for (const char* bad : {"nan", "inf", "NaN", "Inf"}) {
        if (text.find(bad) != std::string::npos) return false;
    }
    return true;
}

TEST(ModelComparison, NoScoreOrTextIsEverNanOrInfinite) {
    const struct {
        const char* what;
        Series x;
    } cases[] = {
        {"constant", series_of({5, 5, 5, 5, 5, 5, 5, 5})},
        {"near the top of the double range", series_of({1e300, 1.2e300, 1.5e300, 1.4e300, 1.7e300, 1.8e300})},
        {"near the bottom of the double range", series_of({1e-300, 1.2e-300, 1.5e-300, 1.4e-300, 1.7e-300, 1.1e-300})},
        {"with a zero and a negative value", series_of({3, 0, 4, -2, 5, 6, 7})},
        {"exploding", series_of({1, 10, 1000, 1e6, 1e12, 1e24, 1e48, 1e96})},
        {"four values", series_of({1, 2, 3, 4})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ModelComparison comparison = comparison_of(compare_models({c.x, {}}, {}));
        for (const ComparedModel& row : comparison.rows) {
            for (const auto& score : {row.fit_mape, row.holdout_mape, row.holdout_rmse, row.rolling_mape, row.C, row.P}) {
                if (score) {
                    EXPECT_TRUE(std::isfinite(*score)) << row.model->id;
                }
            }
            for (std::size_t j = 2; j < row.fitted.size(); ++j) EXPECT_TRUE(std::isfinite(row.fitted[j])) << row.model->id;
            EXPECT_TRUE(shows_no_garbage(comparison_row_text(comparison, row))) << comparison_row_text(comparison, row);
            if (!row.scored()) {
                EXPECT_NE(comparison_note(comparison, row), "") << row.model->id;
            }
        }
        EXPECT_TRUE(shows_no_garbage(recommendation_text(comparison))) << recommendation_text(comparison);
        EXPECT_TRUE(shows_no_garbage(level_ratio_text(comparison))) << level_ratio_text(comparison);
    }
}

// The shift: the models see x(k) + c, every value and score is of the data as typed.
TEST(ModelComparison, AShiftedComparisonShowsTheDataAsTyped) {
    const Series x = series_of({10, 11, 12, 13, 14, 30, 60});
    const ModelComparison plain = comparison_of(compare_models({x, {}}, {}));
    ASSERT_FALSE(plain.level_ratios.check.passes);
    ASSERT_TRUE(plain.level_ratios.shift);
    const double c = *plain.level_ratios.shift;
    EXPECT_GT(c, plain.level_ratios.check.shift);
    EXPECT_EQ(c, round6(c));
    EXPECT_NEAR(c, round6(plain.level_ratios.check.shift) + 1e-6, 1e-12);
    EXPECT_NE(level_ratio_text(plain).find("c>" + number_text(round6(plain.level_ratios.check.shift))), std::string::npos);

    const ModelComparison shifted = comparison_of(compare_models({x, {}}, {.shift = c}));
    EXPECT_TRUE(shifted.level_ratios.check.passes);
    const ComparedModel* gm11 = row_of(shifted, "gm11");
    ASSERT_TRUE(gm11 && gm11->scored());
    ASSERT_EQ(shifted.h, 1u);
    Series training_shifted = series_of({10 + c, 11 + c, 12 + c, 13 + c, 14 + c, 30 + c});
    const auto fitted = fit(*gm11->model, {training_shifted, {}}, {}, 1);
    ASSERT_TRUE(fitted.ok());
    EXPECT_EQ(gm11->fitted[6], fitted->fit.simulated[6] - c);
    EXPECT_EQ(gm11->fitted[7], fitted->fit.simulated[7] - c);
    EXPECT_EQ(*gm11->holdout_mape, 100 * (std::fabs(fitted->fit.simulated[7] - c - 60) / 60));
    EXPECT_EQ(recommendation_text(shifted).rfind("平移比较：", 0), 0u);
}

TEST(ModelComparison, AStoppedWatchEndsTheComparison) {
    WorkWatch watch;
    watch.stop = true;
    const auto outcome = compare_models({eight_values, {}}, {}, watch);
    const auto* error = std::get_if<ComparisonInputError>(&outcome);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->refusal, ComparisonRefusal::stopped);
    // The work counted: every model, its two fits and its k rolling fits.
    EXPECT_EQ(comparison_work({eight_values, {}}, {}), prediction_models().size() * (2 + 2));
}

}  // namespace
}  // namespace grey

namespace grey {
namespace {

// The rolling MAPE of every model is that of its own fits through the contract, one for each
// origin, to the bit: also at the training part's end, where the comparison evaluates the
// training fit's estimate again instead of searching anew (h = k), and where it does not (k > h).
TEST(ModelComparison, RollingScoresAreThoseOfTheContractsFitsToTheBit) {
    Series x{0.0};
    for (int k = 0; k < 14; ++k) x.push_back(20 * std::pow(1.07, k) * (1 + 0.02 * std::sin(3.0 * k)));
    const std::size_t n = x.size() - 1;
    for (const ComparisonOptions& options : {ComparisonOptions{.holdout = 3, .rolling = 3}, ComparisonOptions{.holdout = 2, .rolling = 4}}) {
        const ModelComparison comparison = comparison_of(compare_models({x, {}}, options));
        for (const ComparedModel& row : comparison.rows) {
            if (!row.scored()) continue;
            ModelSettings settings;
            if (row.model->parameter("states")) settings.given.emplace_back("states", compared_states);
            double sum = 0;
            for (std::size_t origin = n - comparison.k; origin < n; ++origin) {
                const Series known(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(origin) + 1);
                const auto step = fit(*row.model, {known, {}}, settings, 1);
                ASSERT_TRUE(step) << row.model->id << " at origin " << origin;
                sum = sum + 100 * (std::fabs(step->fit.simulated[origin + 1] - x[origin + 1]) / std::fabs(x[origin + 1]));
            }
            ASSERT_TRUE(row.rolling_mape) << row.model->id;
            EXPECT_EQ(*row.rolling_mape, sum / static_cast<double>(comparison.k))
                << row.model->id << " with h = " << comparison.h << ", k = " << comparison.k;
        }
    }
}

}  // namespace
}  // namespace grey
