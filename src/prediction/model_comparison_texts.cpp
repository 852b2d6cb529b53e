#include "prediction/model_comparison_texts.h"

#include <cmath>

#include "core/display_round.h"
#include "core/number_text.h"
#include "core/translated.h"

namespace grey {
namespace {

constexpr const char* context = "ModelComparison";

namespace text {
constexpr const char* rank = QT_TRANSLATE_NOOP("ModelComparison", "名次");
constexpr const char* model = QT_TRANSLATE_NOOP("ModelComparison", "模型");
constexpr const char* parameters = QT_TRANSLATE_NOOP("ModelComparison", "参数");
constexpr const char* fit_mape = QT_TRANSLATE_NOOP("ModelComparison", "拟合误差(%)");
constexpr const char* holdout_mape = QT_TRANSLATE_NOOP("ModelComparison", "留出误差(%)");
constexpr const char* holdout_rmse = QT_TRANSLATE_NOOP("ModelComparison", "留出均方根误差");
constexpr const char* rolling_mape = QT_TRANSLATE_NOOP("ModelComparison", "滚动误差(%)");
constexpr const char* grade = QT_TRANSLATE_NOOP("ModelComparison", "后验差等级");
constexpr const char* note = QT_TRANSLATE_NOOP("ModelComparison", "备注");

constexpr const char* needs_factors = QT_TRANSLATE_NOOP("ModelComparison", "需要因素序列");
constexpr const char* least_length = QT_TRANSLATE_NOOP("ModelComparison", "该模型至少需要%1个数据");
constexpr const char* training_too_short =
    QT_TRANSLATE_NOOP("ModelComparison", "留出%1点后只剩%2个数据，该模型至少需要%3个");
constexpr const char* training_refused = QT_TRANSLATE_NOOP("ModelComparison", "留出%1点后的拟合：%2");
constexpr const char* factor_of = QT_TRANSLATE_NOOP("ModelComparison", "（第%1个因素序列）");
constexpr const char* scores_not_finite = QT_TRANSLATE_NOOP("ModelComparison", "拟合值、预测值或误差超出数值范围，未参与排名");
constexpr const char* rolling_failed = QT_TRANSLATE_NOOP("ModelComparison", "滚动预测%1个起点中有%2个失败：%3");
constexpr const char* note_separator = QT_TRANSLATE_NOOP("ModelComparison", "；");

constexpr const char* values_used = QT_TRANSLATE_NOOP("ModelComparison", "留出h=%1%2，滚动k=%3%4，预测H=%5%6");
constexpr const char* by_default = QT_TRANSLATE_NOOP("ModelComparison", "（默认）");
constexpr const char* own_parameters = QT_TRANSLATE_NOOP("ModelComparison", "（%1）");
constexpr const char* shifted = QT_TRANSLATE_NOOP(
    "ModelComparison", "平移比较：各模型对x(k)+%1建模，下面的拟合值、预测值和误差都已还原为原始数据。");

constexpr const char* recommended = QT_TRANSLATE_NOOP("ModelComparison", "推荐：%1%2：留出%3点平均相对误差%4%，为各模型最低");
constexpr const char* recommended_on_fit = QT_TRANSLATE_NOOP("ModelComparison", "推荐：%1%2：拟合平均相对误差%3%，为各模型最低");
constexpr const char* chosen = QT_TRANSLATE_NOOP("ModelComparison", "用户选择：%1%2（第%3名）：留出%4点平均相对误差%5%");
constexpr const char* chosen_on_fit = QT_TRANSLATE_NOOP("ModelComparison", "用户选择：%1%2（第%3名）：拟合平均相对误差%4%");
constexpr const char* chosen_refused = QT_TRANSLATE_NOOP("ModelComparison", "用户选择：%1，未参与比较：%2");
constexpr const char* rolling_part = QT_TRANSLATE_NOOP("ModelComparison", "；滚动一步预测误差%1%");
constexpr const char* grade_part = QT_TRANSLATE_NOOP("ModelComparison", "；后验差检验%1");
constexpr const char* sentence_end = QT_TRANSLATE_NOOP("ModelComparison", "。");
constexpr const char* on_fit_alone = QT_TRANSLATE_NOOP("ModelComparison", "未留出数据（h=0），推荐仅依据拟合误差。");
constexpr const char* poor_forecasts =
    QT_TRANSLATE_NOOP("ModelComparison", "注意：最低的留出平均相对误差也超过10%，各模型对这些数据的预测都不好。");
constexpr const char* weak_choice =
    QT_TRANSLATE_NOOP("ModelComparison", "注意：%1与%2的留出误差相差不到较小者的10%，两者之间的选择并不明确。");
constexpr const char* few_data = QT_TRANSLATE_NOOP("ModelComparison", "注意：只有%1个数据（少于8个），据此选择模型不够可靠。");
constexpr const char* level_ratio_fails =
    QT_TRANSLATE_NOOP("ModelComparison", "注意：级比检验未通过，见级比检验；可按“平移后比较”。");
constexpr const char* none_scored = QT_TRANSLATE_NOOP("ModelComparison", "没有模型能比较这些数据，原因见各行的备注。");

constexpr const char* bounds = QT_TRANSLATE_NOOP("ModelComparison", "级比区间：(%1,%2)");
constexpr const char* bounds_shifted = QT_TRANSLATE_NOOP("ModelComparison", "平移后的数据x(k)+%1的级比区间：(%2,%3)");
constexpr const char* sigma_passes = QT_TRANSLATE_NOOP("ModelComparison", "σ(%1)=%2\t通过");
constexpr const char* sigma_fails = QT_TRANSLATE_NOOP("ModelComparison", "σ(%1)=%2\t未通过");
constexpr const char* test_passes = QT_TRANSLATE_NOOP("ModelComparison", "级比检验通过。");
constexpr const char* test_fails = QT_TRANSLATE_NOOP("ModelComparison", "级比检验未通过：%1。");
constexpr const char* more_points = QT_TRANSLATE_NOOP("ModelComparison", "等%1处");
constexpr const char* point_separator = QT_TRANSLATE_NOOP("ModelComparison", "、");
constexpr const char* shift_line =
    QT_TRANSLATE_NOOP("ModelComparison", "平移x(k)+c后可通过，c>%1；“平移后比较”取c=%2。");
constexpr const char* no_shift = QT_TRANSLATE_NOOP("ModelComparison", "没有有限的平移量能使级比检验通过。");

constexpr const char* too_few_data = QT_TRANSLATE_NOOP("ModelComparison", "比较模型至少需要4个数据。");
constexpr const char* bad_holdout = QT_TRANSLATE_NOOP("ModelComparison", "留出点数h须为%1到%2之间的整数，请重新输入。");
constexpr const char* bad_rolling = QT_TRANSLATE_NOOP("ModelComparison", "滚动起点数k须为%1到%2之间的整数，请重新输入。");
constexpr const char* bad_horizon = QT_TRANSLATE_NOOP("ModelComparison", "预测步数H须为%1到%2之间的整数，请重新输入。");
constexpr const char* factor_length = QT_TRANSLATE_NOOP("ModelComparison", "第%1个因素序列的数据个数与序列不同，须有%2个。");
constexpr const char* unknown_model = QT_TRANSLATE_NOOP("ModelComparison", "没有标识为“%1”的模型。");
constexpr const char* stopped = QT_TRANSLATE_NOOP("ModelComparison", "比较已取消。");
}  // namespace text

// The failing points named in full up to this many.
constexpr std::size_t named_failing_points = 20;

std::string t(const char* source, std::initializer_list<std::string_view> arguments = {}) {
    return filled(translated(context, source), arguments);
}

std::string shown(double value) { return number_text(display_round(value, 6)); }
std::string shown(const std::optional<double>& value) { return value ? shown(*value) : std::string(); }
std::string count(std::size_t value) { return std::to_string(value); }

std::string model_name(const ComparedModel& row) { return translated("PredictionModel", row.model->name); }

std::string grade_name(CheckGrade grade) {
    const auto phrase = static_cast<std::size_t>(CheckPhrase::grade_first) + static_cast<std::size_t>(grade);
    return translated("ModelChecks", model_check_source_phrases[phrase].data());
}

// "（r=0.73）": the model's own parameters (those of the registry), none for a model without.
std::string own_parameters(const ComparedModel& row) {
    std::vector<NamedValue> own;
    for (const ModelParameter& p : row.model->parameters) {
        for (const NamedValue& value : row.parameters) {
            if (value.name == p.symbol || value.name == p.name) own.push_back(value);
        }
    }
    if (own.empty()) return "";
    return t(text::own_parameters, {parameters_text(own)});
}

std::string refusal_note(const ModelComparison& comparison, const ComparedModel& row) {
    const ModelRefusal refusal = *row.refusal;
    if (row.refused_fit == RefusedFit::scores) return t(text::scores_not_finite);
    std::string reason = translated("PredictionModel", refusal_reason(refusal));
    if (row.refusal_subject > 0 && (refusal == ModelRefusal::factor_not_positive || refusal == ModelRefusal::factor_not_continued)) {
        reason += t(text::factor_of, {count(row.refusal_subject - 1)});
    }
    if (row.refused_fit == RefusedFit::whole) {
        if (refusal == ModelRefusal::no_factor) return t(text::needs_factors);
        if (refusal == ModelRefusal::too_few_data) return t(text::least_length, {count(row.least_length)});
        return reason;
    }
    if (refusal == ModelRefusal::too_few_data) {
        return t(text::training_too_short, {count(comparison.h), count(comparison.n - comparison.h), count(row.least_length)});
    }
    return t(text::training_refused, {count(comparison.h), reason});
}

std::string joined_lines(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines) {
        if (!joined.empty()) joined += "\r\n";
        joined += line;
    }
    return joined;
}

std::string score_sentence(const ComparedModel& row, std::string first_part) {
    if (row.rolling_mape) first_part += t(text::rolling_part, {shown(*row.rolling_mape)});
    if (row.grade) first_part += t(text::grade_part, {grade_name(*row.grade)});
    first_part += t(text::sentence_end);
    return first_part;
}

}  // namespace

std::vector<std::string> comparison_headings() {
    return {t(text::rank),         t(text::model),        t(text::parameters), t(text::fit_mape),
            t(text::holdout_mape), t(text::holdout_rmse), t(text::rolling_mape), "C",
            "P",                   t(text::grade),        t(text::note)};
}

std::string parameters_text(const std::vector<NamedValue>& parameters) {
    std::string text;
    for (const NamedValue& p : parameters) {
        if (!text.empty()) text += ' ';
        text += p.name;
        text += '=';
        text += shown(p.value);
    }
    return text;
}

std::string comparison_note(const ModelComparison& comparison, const ComparedModel& row) {
    std::vector<std::string> notes;
    if (row.refusal) notes.push_back(refusal_note(comparison, row));
    if (row.scored() && row.rolling_failed > 0) {
        const std::string reason = row.rolling_refusal ? translated("PredictionModel", refusal_reason(*row.rolling_refusal)) : "";
        notes.push_back(t(text::rolling_failed, {count(comparison.k), count(row.rolling_failed), reason}));
    }
    std::string note;
    for (const std::string& part : notes) {
        if (!note.empty()) note += t(text::note_separator);
        note += part;
    }
    return note;
}

std::vector<std::string> comparison_row_fields(const ModelComparison& comparison, const ComparedModel& row) {
    return {count(row.rank),
            model_name(row),
            parameters_text(row.parameters),
            shown(row.fit_mape),
            shown(row.holdout_mape),
            shown(row.holdout_rmse),
            shown(row.rolling_mape),
            shown(row.C),
            shown(row.P),
            row.grade ? grade_name(*row.grade) : std::string(),
            comparison_note(comparison, row)};
}

std::string comparison_row_text(const ModelComparison& comparison, const ComparedModel& row) {
    std::string line;
    for (const std::string& field : comparison_row_fields(comparison, row)) {
        line += field;
        line += '\t';
    }
    line.pop_back();
    return line;
}

std::string comparison_values_text(const ModelComparison& comparison) {
    const auto mark = [](bool by_default) { return by_default ? t(text::by_default) : std::string(); };
    return t(text::values_used, {count(comparison.h), mark(comparison.h_default), count(comparison.k), mark(comparison.k_default),
                                 count(comparison.H), mark(comparison.H_default)});
}

std::string recommendation_text(const ModelComparison& comparison) {
    std::vector<std::string> lines;
    if (comparison.shift != 0) lines.push_back(t(text::shifted, {shown(comparison.shift)}));
    if (!comparison.recommended) {
        lines.push_back(t(text::none_scored));
    } else {
        const ComparedModel& best = comparison.rows[0];
        if (comparison.h > 0) {
            lines.push_back(score_sentence(best,
                                           t(text::recommended, {model_name(best), own_parameters(best), count(comparison.h),
                                                                 shown(*best.holdout_mape)})));
        } else {
            lines.push_back(score_sentence(best, t(text::recommended_on_fit, {model_name(best), own_parameters(best), shown(*best.fit_mape)})));
            lines.push_back(t(text::on_fit_alone));
        }
    }
    for (const RecommendationWarning warning : comparison.warnings) {
        switch (warning) {
        case RecommendationWarning::poor_forecasts: lines.push_back(t(text::poor_forecasts)); break;
        case RecommendationWarning::weak_choice:
            lines.push_back(t(text::weak_choice, {model_name(comparison.rows[0]), model_name(comparison.rows[1])}));
            break;
        case RecommendationWarning::few_data: lines.push_back(t(text::few_data, {count(comparison.n)})); break;
        case RecommendationWarning::level_ratio_fails: lines.push_back(t(text::level_ratio_fails)); break;
        }
    }
    return joined_lines(lines);
}

std::string chosen_model_text(const ModelComparison& comparison, std::size_t index) {
    std::vector<std::string> lines;
    if (comparison.shift != 0) lines.push_back(t(text::shifted, {shown(comparison.shift)}));
    const ComparedModel& row = comparison.rows[index];
    if (!row.scored()) {
        lines.push_back(t(text::chosen_refused, {model_name(row), comparison_note(comparison, row)}));
    } else if (comparison.h > 0) {
        lines.push_back(score_sentence(row,
                                       t(text::chosen, {model_name(row), own_parameters(row), count(row.rank), count(comparison.h),
                                                        shown(*row.holdout_mape)})));
    } else {
        lines.push_back(score_sentence(
            row, t(text::chosen_on_fit, {model_name(row), own_parameters(row), count(row.rank), shown(*row.fit_mape)})));
    }
    return joined_lines(lines);
}

std::string level_ratio_text(const ModelComparison& comparison) {
    const LevelRatios& ratios = comparison.level_ratios;
    std::string text;
    const auto add_line = [&text](const std::string& line) {
        text += line;
        text += "\r\n";
    };
    if (comparison.shift != 0) {
        add_line(t(text::bounds_shifted, {shown(comparison.shift), shown(ratios.check.lower), shown(ratios.check.upper)}));
    } else {
        add_line(t(text::bounds, {shown(ratios.check.lower), shown(ratios.check.upper)}));
    }
    std::string failing;
    std::size_t failed = 0;
    for (const LevelRatioPoint& point : ratios.points) {
        const std::string sigma = std::isfinite(point.sigma) ? shown(point.sigma)
                                                             : translated("ModelChecks", model_check_source_phrases[static_cast<std::size_t>(
                                                                                             CheckPhrase::overflow)].data());
        add_line(t(point.passes ? text::sigma_passes : text::sigma_fails, {count(point.k), sigma}));
        if (point.passes) continue;
        ++failed;
        if (failed <= named_failing_points) {
            if (!failing.empty()) failing += t(text::point_separator);
            failing += "σ(" + count(point.k) + ")";
        }
    }
    if (failed > named_failing_points) failing += t(text::more_points, {count(failed)});
    if (ratios.check.passes) {
        add_line(t(text::test_passes));
        return text;
    }
    add_line(t(text::test_fails, {failing}));
    if (ratios.shift) add_line(t(text::shift_line, {shown(ratios.check.shift), shown(*ratios.shift)}));
    else add_line(t(text::no_shift));
    return text;
}

std::string comparison_refusal_text(const ComparisonInputError& error, const std::vector<std::string>& models) {
    switch (error.refusal) {
    case ComparisonRefusal::too_few_data: return t(text::too_few_data);
    case ComparisonRefusal::holdout_out_of_range: return t(text::bad_holdout, {count(error.least), count(error.most)});
    case ComparisonRefusal::rolling_out_of_range: return t(text::bad_rolling, {count(error.least), count(error.most)});
    case ComparisonRefusal::horizon_out_of_range: return t(text::bad_horizon, {count(error.least), count(error.most)});
    case ComparisonRefusal::factor_length: return t(text::factor_length, {count(error.subject), count(error.least)});
    case ComparisonRefusal::unknown_model:
        return t(text::unknown_model, {error.subject >= 1 && error.subject <= models.size() ? models[error.subject - 1] : ""});
    case ComparisonRefusal::stopped: break;
    }
    return t(text::stopped);
}

}  // namespace grey
