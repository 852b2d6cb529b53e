// GM(1,1), DGM and the grey Verhulst model as the registry knows them: the estimates,
// refusals and rounding of their multi-data windows, so that those windows, the comparison
// and the command line show the same numbers.
#include <cmath>

#include "core/translatable.h"
#include "prediction/dgm.h"
#include "prediction/gm11.h"
#include "prediction/models/entry_support.h"
#include "prediction/models/model_entries.h"
#include "prediction/verhulst.h"

namespace grey {
namespace {

ModelEstimate two_parameters(double a, double b) { return {{{"a", a}, {"b", b}}, std::nullopt, ""}; }

Outcome<ModelEstimate> gm11_estimate(const ModelData& data, const ModelSettings&, const WorkWatch&) {
    const auto [in_range, estimate] = gm11_estimate_in_range(data.x, data.n());
    if (!in_range) return ModelRefusal::beyond_range;
    if (!estimate || !std::isfinite(estimate->a) || !std::isfinite(estimate->b)) return ModelRefusal::ill_conditioned;
    if (estimate->a == 0) return ModelRefusal::zero_parameter;  // b/a would be undefined
    return two_parameters(estimate->a, estimate->b);
}

Outcome<ModelFit> gm11_evaluate(const ModelData& data, const ModelEstimate& shown, std::size_t steps) {
    const double a = estimate_value(shown, "a"), b = estimate_value(shown, "b");
    const std::size_t n = data.n();
    return finite_model_fit(shown, equation_of(gm11_response_text(a, b, data.x[1])), n, steps,
                            gm11_evaluate_rounded(a, b, data.x, n, n + steps), {true, a});
}

Outcome<ModelEstimate> dgm21_estimate(const ModelData& data, const ModelSettings&, const WorkWatch&) {
    const auto [in_range, estimate] = dgm_estimate_in_range(data.x, data.n());
    if (!in_range) return ModelRefusal::beyond_range;
    if (!estimate || !std::isfinite(estimate->a) || !std::isfinite(estimate->b)) return ModelRefusal::ill_conditioned;
    if (round6(estimate->a) == 0) return ModelRefusal::zero_parameter;
    return two_parameters(estimate->a, estimate->b);
}

Outcome<ModelFit> dgm21_evaluate(const ModelData& data, const ModelEstimate& shown, std::size_t steps) {
    const double a = estimate_value(shown, "a"), b = estimate_value(shown, "b");
    const std::size_t n = data.n();
    if (!dgm_response_finite(a, b, data.x[1])) return ModelRefusal::beyond_range;
    return finite_model_fit(shown, equation_of(dgm_response_text(a, b, data.x[1])), n, steps,
                            dgm_evaluate_rounded(a, b, data.x, n, n + steps), {});
}

Outcome<ModelEstimate> verhulst_estimate(const ModelData& data, const ModelSettings&, const WorkWatch&) {
    const auto [in_range, estimate] = verhulst_estimate_in_range(data.x, data.n());
    if (!in_range) return ModelRefusal::beyond_range;
    if (!estimate) return ModelRefusal::ill_conditioned;
    if (estimate->a == 0) return ModelRefusal::zero_parameter;
    return two_parameters(estimate->a, estimate->b);
}

Outcome<ModelFit> verhulst_evaluate(const ModelData& data, const ModelEstimate& shown, std::size_t steps) {
    const double a = estimate_value(shown, "a"), b = estimate_value(shown, "b");
    const std::size_t n = data.n();
    VerhulstFit curve = verhulst_fit(a, b, data.x, n, n + steps, VerhulstScheme::staged);
    if (!verhulst_fit_finite(a, b, data.x[1], curve) ||
        verhulst_response_divides_by_zero(a, b, data.x[1], VerhulstResponseKind::multi_data)) {
        return ModelRefusal::beyond_range;
    }
    FittedSeries fit;
    fit.simulated = std::move(curve.value);
    fit.residual = std::move(curve.residual);
    fit.relative_error = std::move(curve.relative_error);
    fit.mean_relative_error = curve.mean_relative_error;
    return finite_model_fit(shown, equation_of(verhulst_response_text(a, b, data.x[1], VerhulstResponseKind::multi_data)), n,
                            steps, std::move(fit), {});
}

}  // namespace

const PredictionModel gm11_model = {
    "gm11",
    QT_TRANSLATE_NOOP("PredictionModel", "GM(1,1)"),
    QT_TRANSLATE_NOOP("PredictionModel", "一阶单变量灰色模型，各步结果取6位小数"),
    ModelInputKind::series,
    3,
    true,
    {},
    {},
    gm11_estimate,
    gm11_evaluate,
    EquationForm::gm11,
};

const PredictionModel dgm21_model = {
    "dgm21",
    QT_TRANSLATE_NOOP("PredictionModel", "DGM"),
    QT_TRANSLATE_NOOP("PredictionModel", "x(k)-x(k-1)+a·x(k)=b的灰色模型，各步结果取6位小数"),
    ModelInputKind::series,
    3,
    true,
    {},
    {},
    dgm21_estimate,
    dgm21_evaluate,
    EquationForm::dgm,
};

const PredictionModel verhulst_model = {
    "verhulst",
    QT_TRANSLATE_NOOP("PredictionModel", "灰色Verhulst模型"),
    QT_TRANSLATE_NOOP("PredictionModel", "饱和状态的S形序列的灰色Verhulst模型，原始数据即作累加序列"),
    ModelInputKind::series,
    3,
    true,
    {},
    {},
    verhulst_estimate,
    verhulst_evaluate,
    EquationForm::verhulst,
};

}  // namespace grey
