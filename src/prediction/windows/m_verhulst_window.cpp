// m_verhulst: the grey Verhulst model on a series of any length typed one value per line.
#include <new>

#include "prediction/verhulst.h"
#include "prediction/windows/multi_data_texts.h"
#include "shell/whole_count.h"
#include "shell/windows/window_catalog.h"

namespace grey {
namespace {

class MVerhulstWindow final : public MultiDataWindow {
    using MultiDataWindow::MultiDataWindow;
    void compute_model(std::size_t n) override;
    // The curve from x(1) alone, as far as asked.
    Forecast forecast_values(std::size_t, std::size_t N) const override {
        Series values = verhulst_values(parameters_->a, parameters_->b, series_.x[1], N);
        if (verhulst_values_finite(values, 2, N)) return {std::move(values)};
        return {std::nullopt, texts_.refusals.forecast_overflow};
    }
};

void MVerhulstWindow::compute_model(std::size_t n) {
    if (n < 3) return refuse(texts_.refusals.too_few);
    const Series& x = series_.x;
    if (!verhulst_equations_in_range(x, n)) return refuse(equations_out_of_range);
    const auto estimate = verhulst_estimate(x, n);
    if (!estimate) return refuse(texts_.messages.singular);
    const double a = estimate->a, b = estimate->b;
    show_parameters(a, b);
    // The boxes now show a model that is refused: a forecast must not run on it.
    parameters_.reset();
    if (a == 0) return refuse(texts_.messages.zero_a);

    try {
        const VerhulstFit fit = verhulst_fit(a, b, x, n, n + 1, VerhulstScheme::staged);
        if (!verhulst_fit_finite(a, b, x[1], fit)) return refuse(texts_.refusals.fit_overflow);
        if (verhulst_response_divides_by_zero(a, b, x[1], VerhulstResponseKind::multi_data)) {
            return refuse(texts_.refusals.response_unshown);
        }
        // The rows come first: when memory runs out nothing of the model is shown.
        show_fit(fit.value, fit.residual, fit.relative_error, fit.mean_relative_error);
        parameters_ = Parameters{a, b};
        set_caption(response_label_, verhulst_response_text(a, b, x[1], VerhulstResponseKind::multi_data));
        first_forecast_ = fit.value[n + 1];
    } catch (const std::bad_alloc&) {
        refuse(count_problem_message(CountProblem::too_large));
    }
}

}  // namespace

void register_m_verhulst_window(WindowCatalog& catalog) { catalog.add<MVerhulstWindow>("m_verhulst", m_verhulst_texts, verhulst_admissible); }

}  // namespace grey
