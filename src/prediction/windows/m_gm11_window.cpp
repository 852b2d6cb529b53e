// m_gm11: GM(1,1) on a series of any length typed one value per line.
#include <cmath>
#include <utility>

#include "prediction/gm11.h"
#include "prediction/models/entry_support.h"
#include "prediction/models/model_entries.h"
#include "prediction/windows/multi_data_texts.h"
#include "shell/window_catalog.h"

namespace grey {
namespace {

class MGm11Window final : public MultiDataWindow {
public:
    using MultiDataWindow::MultiDataWindow;

    // Needs the shown model, and takes in the first forecast whatever it is.
    void metabolism() override {
        series_box_->set_box_text("");
        if (a_box_->box_text().empty() || series_.n == 0 || !parameters_) return refuse(texts_.messages.model_first);
        gm11_metabolism(series_.x, series_.n, first_forecast_);
        show_shifted_series();
    }

private:
    ModelOutcome fit_model(const Series& x, std::size_t n, const WorkWatch& watch, BoxTextLoader* fit_loader) const override;
    Forecast forecast_values(std::size_t n, std::size_t N) const override {
        return {gm11_evaluate_rounded(parameters_->a, parameters_->b, series_.x, n, N).simulated};
    }
};

MultiDataWindow::ModelOutcome MGm11Window::fit_model(const Series& x, std::size_t n, const WorkWatch& watch,
                                                     BoxTextLoader* fit_loader) const {
    // The estimate of the registry's GM(1,1), which the comparison and the command line use too.
    const auto estimate = model_.estimate(ModelData{Series(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(n) + 1), {}}, {}, watch);
    if (!estimate) {
        switch (estimate.refusal()) {
        case ModelRefusal::beyond_range: return refused(equations_out_of_range);
        case ModelRefusal::zero_parameter: return refused(texts_.messages.zero_a);  // b/a would be undefined
        default: return refused(texts_.messages.singular);
        }
    }
    const double a = estimate_value(*estimate, "a"), b = estimate_value(*estimate, "b");

    ModelOutcome outcome;
    outcome.written = outcome.kept = Parameters{a, b};
    outcome.response = gm11_response_text(a, b, x[1]);
    outcome.focus_forecast = true;
    if (watch.stopped()) return outcome;
    Gm11Fit fit = gm11_evaluate_rounded(a, b, x, n, n);
    if (watch.stopped()) return outcome;
    outcome.fit = shown_fit(x, n, {a, b}, std::move(fit.simulated), std::move(fit.residual), std::move(fit.relative_error),
                            fit.mean_relative_error, watch, fit_loader, a);
    return outcome;
}

}  // namespace

void register_m_gm11_window(WindowCatalog& catalog) { catalog.add<MGm11Window>("m_gm11", gm11_model, m_gm11_texts, gm11_admissible); }

}  // namespace grey
