#include <cmath>

#include "core/translatable.h"
#include "prediction/discrete_gm11.h"
#include "prediction/models/entry_support.h"
#include "prediction/models/model_entries.h"

namespace grey {
namespace {

Outcome<ModelEstimate> estimate(const ModelData& data, const ModelSettings&, const WorkWatch&) {
    const auto p = discrete_gm11_estimate(data.x, data.n());
    if (!p) return p.refusal();
    return ModelEstimate{{{"β1", p->beta1}, {"β2", p->beta2}}, std::nullopt, ""};
}

Outcome<ModelFit> evaluate(const ModelData& data, const ModelEstimate& shown, std::size_t steps) {
    const std::size_t n = data.n();
    const DiscreteGm11Parameters p{estimate_value(shown, "β1"), estimate_value(shown, "β2")};
    const auto fit = discrete_gm11_fit(p, data.x, n, n + steps);
    if (!fit) return fit.refusal();
    // β1 stands where GM(1,1) has (1 - 0.5a)/(1 + 0.5a): the deviation test with that a.
    const double a = 2 * (1 - p.beta1) / (1 + p.beta1);
    CheckSettings checks{true, std::isfinite(a) ? std::optional<double>(a) : std::nullopt};
    return finite_model_fit(shown, discrete_gm11_response_text(p, data.x[1]), n, steps, *fit, checks);
}

}  // namespace

const PredictionModel dgm11_model = {
    "dgm11",
    QT_TRANSLATE_NOOP("PredictionModel", "离散GM(1,1)"),
    QT_TRANSLATE_NOOP("PredictionModel", "离散灰色模型X(k+1)=β1·X(k)+β2"),
    ModelInputKind::series,
    4,
    true,
    {},
    {.window = "m_dgm11",
     .menu_item = "mdgm11",
     .shortcut = "Ctrl+Shift+D",
     .caption = QT_TRANSLATE_NOOP("m_dgm11", "离散GM(1,1)"),
     .data_frame = QT_TRANSLATE_NOOP("m_dgm11", "原始序列（一行，或每行一个数据）"),
     .too_few = QT_TRANSLATE_NOOP("m_dgm11", "离散GM(1,1)至少需要4个数据。"),
     .refusals = {{ModelRefusal::zero_parameter, QT_TRANSLATE_NOOP("m_dgm11", "β1=1，不能应用离散GM(1,1)模型！")}}},
    estimate,
    evaluate,
    EquationForm::discrete_gm11,
};

}  // namespace grey
