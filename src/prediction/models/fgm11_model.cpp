#include "core/translatable.h"
#include "prediction/fgm11.h"
#include "prediction/models/entry_support.h"
#include "prediction/models/model_entries.h"

namespace grey {
namespace {

Outcome<ModelEstimate> estimate(const ModelData& data, const ModelSettings& settings, const WorkWatch& stop) {
    ModelEstimate shown;
    Fgm11Parameters p;
    if (const auto r = settings.value_of("r")) {
        const auto estimate = fgm11_estimate(data.x, data.n(), *r);
        if (!estimate) return estimate.refusal();
        p = *estimate;
    } else {
        const auto choice = fgm11_best_order(data.x, data.n(), stop, settings.search_curve);
        if (!choice) return choice.refusal();
        p = choice->parameters;
        if (settings.search_curve) {
            SearchCurve curve{"r", {}, p.r};
            for (const auto& [r, error] : choice->grid) curve.points.push_back({r, error});
            shown.search = std::move(curve);
        }
    }
    shown.parameters = {{"a", p.a}, {"b", p.b}, {"r", p.r}};
    return shown;
}

Outcome<ModelFit> evaluate(const ModelData& data, const ModelEstimate& shown, std::size_t steps) {
    const std::size_t n = data.n();
    const Fgm11Parameters p{estimate_value(shown, "a"), estimate_value(shown, "b"), estimate_value(shown, "r")};
    const auto fit = fgm11_fit(p, data.x, n, n + steps);
    if (!fit) return fit.refusal();
    return finite_model_fit(shown, fgm11_response_text(p, data.x[1]), n, steps, *fit, {true, p.a});
}

}  // namespace

const PredictionModel fgm11_model = {
    "fgm11",
    QT_TRANSLATE_NOOP("PredictionModel", "分数阶FGM(1,1)"),
    QT_TRANSLATE_NOOP("PredictionModel", "分数阶累加GM(1,1)，阶数r可给定或自动选择，r=1即GM(1,1)"),
    ModelInputKind::series,
    fgm11_least_data,
    true,
    {{"r", "r", least_fgm11_order, most_fgm11_order, 1, true, 0.01, 1, false, std::nullopt, true}},
    {.window = "m_fgm11",
     .menu_item = "mfgm11",
     .shortcut = "",
     .caption = QT_TRANSLATE_NOOP("m_fgm11", "分数阶FGM(1,1)"),
     .data_frame = QT_TRANSLATE_NOOP("m_fgm11", "原始序列（一行，或每行一个数据）"),
     .too_few = QT_TRANSLATE_NOOP("m_fgm11", "FGM(1,1)至少需要4个数据。"),
     .refusals = {{ModelRefusal::too_many_data,
                   QT_TRANSLATE_NOOP("m_fgm11", "FGM(1,1)最多计算20000个数据（其累加是对前面所有数据的求和）。")}},
     .parameter_label = QT_TRANSLATE_NOOP("m_fgm11", "阶数r（0<r≤2，空白时自动选择）"),
     .search_button = QT_TRANSLATE_NOOP("m_fgm11", "自动选择r"),
     .bad_parameter = QT_TRANSLATE_NOOP("m_fgm11", "r须为大于0且不大于2的数，请重新输入。")},
    estimate,
    evaluate,
};

}  // namespace grey
