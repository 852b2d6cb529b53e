#include <cmath>

#include "core/translatable.h"
#include "prediction/bgm11.h"
#include "prediction/gm11.h"
#include "prediction/models/entry_support.h"
#include "prediction/models/model_entries.h"

namespace grey {
namespace {

Outcome<ModelEstimate> estimate(const ModelData& data, const ModelSettings& settings, const WorkWatch& stop) {
    ModelEstimate shown;
    Bgm11Parameters p;
    if (const auto alpha = settings.value_of("alpha")) {
        const auto estimate = bgm11_estimate(data.x, data.n(), *alpha);
        if (!estimate) return estimate.refusal();
        p = *estimate;
    } else {
        const auto choice = bgm11_best_weight(data.x, data.n(), stop, settings.search_curve);
        if (!choice) return choice.refusal();
        p = choice->parameters;
        if (settings.search_curve) {
            SearchCurve curve{"alpha", {}, p.alpha};
            for (const auto& [alpha, error] : choice->grid) curve.points.push_back({alpha, error});
            shown.search = std::move(curve);
        }
    }
    shown.parameters = {{"a", p.a}, {"b", p.b}, {"α", p.alpha}};
    return shown;
}

// The a of plain GM(1,1) whose ratio (1 − 0.5a)/(1 + 0.5a) is this model's
// x(k)/x(k−1) = (1 − (1 − α)a)/(1 + αa), for the level-ratio deviation test; none where that
// ratio is not a number.
std::optional<double> equivalent_development(const Bgm11Parameters& p) {
    const double ratio = (1 - (1 - p.alpha) * p.a) / (1 + p.alpha * p.a);
    const double a = 2 * (1 - ratio) / (1 + ratio);
    return std::isfinite(a) ? std::optional<double>(a) : std::nullopt;
}

Outcome<ModelFit> evaluate(const ModelData& data, const ModelEstimate& shown, std::size_t steps) {
    const std::size_t n = data.n();
    const Bgm11Parameters p{estimate_value(shown, "a"), estimate_value(shown, "b"), estimate_value(shown, "α")};
    const auto fit = bgm11_fit(p, data.x, n, n + steps);
    if (!fit) return fit.refusal();
    return finite_model_fit(shown, equation_of(gm11_response_text(p.a, p.b, data.x[1])), n, steps, *fit,
                            {true, equivalent_development(p)});
}

}  // namespace

const PredictionModel bgm11_model = {
    "bgm11",
    QT_TRANSLATE_NOOP("PredictionModel", "背景值优化GM(1,1)"),
    QT_TRANSLATE_NOOP("PredictionModel", "背景值z(k)=α·X(k)+(1-α)·X(k-1)的GM(1,1)，权重α可给定或自动选择，α=0.5即GM(1,1)"),
    ModelInputKind::series,
    bgm11_least_data,
    true,
    {{"alpha", "α", 0, 1, 0.5, true, 0, 1}},
    {.window = "m_bgm11",
     .menu_item = "mbgm11",
     .shortcut = "Ctrl+Shift+B",
     .caption = QT_TRANSLATE_NOOP("m_bgm11", "背景值优化GM(1,1)"),
     .data_frame = QT_TRANSLATE_NOOP("m_bgm11", "原始序列（一行，或每行一个数据）"),
     .too_few = QT_TRANSLATE_NOOP("m_bgm11", "背景值优化GM(1,1)至少需要4个数据。"),
     .parameter_label = QT_TRANSLATE_NOOP("m_bgm11", "背景值权重α（0≤α≤1，空白时自动选择）"),
     .search_button = QT_TRANSLATE_NOOP("m_bgm11", "自动选择α"),
     .bad_parameter = QT_TRANSLATE_NOOP("m_bgm11", "α须为0到1之间的数，请重新输入。")},
    estimate,
    evaluate,
};

}  // namespace grey
