// m_verhulst: the grey Verhulst model on a series of any length typed one value per line.
#include <new>
#include <utility>

#include "prediction/models/model_entries.h"
#include "prediction/verhulst.h"
#include "prediction/windows/multi_data_texts.h"
#include "core/whole_count.h"
#include "shell/window_catalog.h"

namespace grey {
namespace {

class MVerhulstWindow final : public MultiDataWindow {
    using MultiDataWindow::MultiDataWindow;
    ModelOutcome fit_model(const Series& x, std::size_t n, const WorkWatch& watch, BoxTextLoader* fit_loader) const override;
    // The curve from x(1) alone, as far as asked.
    Forecast forecast_values(std::size_t, std::size_t N) const override {
        Series values = verhulst_values(parameters_->a, parameters_->b, series_.x[1], N);
        if (verhulst_values_finite(values, 2, N)) return {std::move(values)};
        return {std::nullopt, texts_.refusals.forecast_overflow};
    }
};

MultiDataWindow::ModelOutcome MVerhulstWindow::fit_model(const Series& x, std::size_t n, const WorkWatch& watch,
                                                     BoxTextLoader* fit_loader) const {
    if (n < 3) return refused(texts_.refusals.too_few);
    const auto [in_range, estimate] = verhulst_estimate_in_range(x, n);
    if (!in_range) return refused(equations_out_of_range);
    if (!estimate) return refused(texts_.messages.singular);
    // The same a and b as the registry's Verhulst model; this window shows the model even when
    // a = 0 refuses it, so it reads the engine's estimate itself.
    const double a = estimate->a, b = estimate->b;
    // The boxes show the model from here on, refused or not: a forecast runs on it only
    // once it is accepted.
    ModelOutcome outcome;
    outcome.written = Parameters{a, b};
    if (a == 0) {
        outcome.refusal = texts_.messages.zero_a;
        return outcome;
    }
    try {
        VerhulstFit fit = verhulst_fit(a, b, x, n, n + 1, VerhulstScheme::staged);
        if (!verhulst_fit_finite(a, b, x[1], fit)) outcome.refusal = texts_.refusals.fit_overflow;
        else if (verhulst_response_divides_by_zero(a, b, x[1], VerhulstResponseKind::multi_data)) {
            outcome.refusal = texts_.refusals.response_unshown;
        }
        if (!outcome.refusal.empty() || watch.stopped()) return outcome;
        // The rows come first: when memory runs out nothing of the model is shown.
        const double first_forecast = fit.value[n + 1];
        outcome.fit = shown_fit(x, n, {a, b}, std::move(fit.value), std::move(fit.residual), std::move(fit.relative_error),
                                fit.mean_relative_error, watch, fit_loader);
        outcome.kept = Parameters{a, b};
        outcome.response = verhulst_response_text(a, b, x[1], VerhulstResponseKind::multi_data);
        outcome.first_forecast = first_forecast;
    } catch (const std::bad_alloc&) {
        outcome = refused(count_problem_message(CountProblem::too_large));
        outcome.written = Parameters{a, b};
    }
    return outcome;
}

}  // namespace

void register_m_verhulst_window(WindowCatalog& catalog) { catalog.add<MVerhulstWindow>("m_verhulst", verhulst_model, m_verhulst_texts, verhulst_admissible); }

}  // namespace grey
