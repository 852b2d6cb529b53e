#include <limits>

#include "core/translatable.h"
#include "prediction/models/entry_support.h"
#include "prediction/models/model_entries.h"
#include "prediction/ngbm.h"
#include "prediction/ngbm_gamma_search.h"

namespace grey {
namespace {

constexpr double unbounded = std::numeric_limits<double>::infinity();

Outcome<ModelEstimate> estimate(const ModelData& data, const ModelSettings& settings, const WorkWatch&) {
    const std::size_t n = data.n();
    ModelEstimate shown;
    NgbmParameters p;
    if (const auto gamma = settings.value_of("gamma")) {
        const auto estimate = ngbm_estimate(data.x, n, *gamma);
        if (!estimate) return estimate.refusal();
        p = *estimate;
    } else {
        const auto choice = ngbm_best_gamma(data.x, n, settings.search_curve);
        if (!choice) return choice.refusal();
        p = choice->parameters;
        if (settings.search_curve) {
            SearchCurve curve{"gamma", {}, p.gamma};
            for (const auto& [gamma, error] : choice->grid) curve.points.push_back({gamma, error});
            shown.search = std::move(curve);
        }
    }
    shown.parameters = {{"a", p.a}, {"b", p.b}, {"γ", p.gamma}};
    return shown;
}

Outcome<ModelFit> evaluate(const ModelData& data, const ModelEstimate& shown, std::size_t steps) {
    const std::size_t n = data.n();
    const NgbmParameters p{estimate_value(shown, "a"), estimate_value(shown, "b"), estimate_value(shown, "γ")};
    const auto fit = ngbm_fit(p, data.x, n, n + steps);
    if (!fit) return fit.refusal();
    // The level-ratio deviation measures the series against GM(1,1)'s development coefficient.
    CheckSettings checks{true, p.gamma == 0 ? std::optional<double>(p.a) : std::nullopt};
    return finite_model_fit(shown, ngbm_response_text(p, data.x[1]), n, steps, *fit, checks);
}

}  // namespace

const PredictionModel ngbm_model = {
    "ngbm",
    QT_TRANSLATE_NOOP("PredictionModel", "NGBM(1,1)"),
    QT_TRANSLATE_NOOP("PredictionModel", "非线性灰色伯努利模型，幂指数γ可给定或自动选择"),
    ModelInputKind::series,
    4,
    true,
    {{"gamma", "γ", -unbounded, unbounded, 0, true, -5, 5, false, 1.0}},
    {.window = "m_ngbm",
     .menu_item = "mngbm",
     .shortcut = "Ctrl+Shift+N",
     .caption = QT_TRANSLATE_NOOP("m_ngbm", "NGBM(1,1)"),
     .data_frame = QT_TRANSLATE_NOOP("m_ngbm", "原始序列（一行，或每行一个数据）"),
     .too_few = QT_TRANSLATE_NOOP("m_ngbm", "NGBM(1,1)至少需要4个数据。"),
     .parameter_label = QT_TRANSLATE_NOOP("m_ngbm", "γ（空白时自动选择）"),
     .search_button = QT_TRANSLATE_NOOP("m_ngbm", "自动选择γ"),
     .bad_parameter = QT_TRANSLATE_NOOP("m_ngbm", "γ须为一个不等于1的数，请重新输入。")},
    estimate,
    evaluate,
    EquationForm::ngbm,
};

}  // namespace grey
