// m_dgm: DGM on a series of any length typed one value per line.
#include <cmath>
#include <utility>

#include "prediction/dgm.h"
#include "prediction/models/entry_support.h"
#include "prediction/models/model_entries.h"
#include "prediction/windows/multi_data_texts.h"
#include "core/display_round.h"
#include "shell/window_catalog.h"

namespace grey {
namespace {

class MDgmWindow final : public MultiDataWindow {
    using MultiDataWindow::MultiDataWindow;
    ModelOutcome fit_model(const Series& x, std::size_t n, const WorkWatch& watch, BoxTextLoader* fit_loader) const override;
    Forecast forecast_values(std::size_t n, std::size_t N) const override {
        DgmFit fit = dgm_evaluate_rounded(parameters_->a, parameters_->b, series_.x, n, N);
        // Only the forecasts are shown: the series read since the fit may hold a 0 that
        // makes its residuals infinite.
        if (dgm_forecast_finite(fit, n, N)) return {std::move(fit.simulated)};
        return {std::nullopt, texts_.refusals.forecast_overflow};
    }
};

MultiDataWindow::ModelOutcome MDgmWindow::fit_model(const Series& x, std::size_t n, const WorkWatch& watch,
                                                     BoxTextLoader* fit_loader) const {
    // The estimate of the registry's DGM, which the comparison and the command line use too.
    const auto estimate = model_.estimate(ModelData{Series(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(n) + 1), {}}, {}, watch);
    if (!estimate) {
        switch (estimate.refusal()) {
        case ModelRefusal::beyond_range: return refused(equations_out_of_range);
        case ModelRefusal::zero_parameter: return refused(texts_.messages.zero_a);
        default: return refused(texts_.messages.singular);
        }
    }
    const double a = estimate_value(*estimate, "a"), b = estimate_value(*estimate, "b");
    DgmFit fit = dgm_evaluate_rounded(a, b, x, n, n);
    if (!dgm_response_finite(a, b, x[1]) || !dgm_fit_finite(fit, n, n)) return refused(texts_.refusals.fit_overflow);

    ModelOutcome outcome;
    outcome.written = outcome.kept = Parameters{a, b};
    outcome.response = dgm_response_text(a, b, x[1]);
    outcome.focus_forecast = true;
    if (watch.stopped()) return outcome;
    outcome.fit = shown_fit(x, n, {a, b}, std::move(fit.simulated), std::move(fit.residual), std::move(fit.relative_error),
                            fit.mean_relative_error, watch, fit_loader);
    return outcome;
}

}  // namespace

void register_m_dgm_window(WindowCatalog& catalog) { catalog.add<MDgmWindow>("m_dgm", dgm21_model, m_dgm_texts, dgm_admissible); }

}  // namespace grey
