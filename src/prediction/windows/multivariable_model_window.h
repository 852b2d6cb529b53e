#pragma once
#include <string>

#include "prediction/fitted_series.h"
#include "prediction/multivariable_series.h"
#include "prediction/windows/series_block_model_window.h"

namespace grey {

// What sets GM(1,N) apart from GM(0,N): the window's texts and the model's three functions.
struct MultivariableModel {
    SeriesBlockWindowTexts texts;
    Outcome<MultivariableParameters> (*estimate)(const MultiSeries& x);
    Outcome<FittedSeries> (*fit)(const MultivariableParameters& p, const MultiSeries& x, std::size_t N);
    std::string (*response)(const MultivariableParameters& p, double x_first);
};

// m_gm1n and m_gm0n: a characteristic series and its factor series, one a line; factor lines
// may run on past the characteristic series with the factors' future values.
class MultivariableModelWindow : public SeriesBlockModelWindow {
    Q_OBJECT
public:
    MultivariableModelWindow(WindowContext& context, const MultivariableModel& model);

protected:
    ModelAnswer fit_model(const SeriesBlock& block, std::size_t steps) override;

private:
    std::string forecast_note(const std::vector<std::size_t>& given, std::size_t steps) const;
    MultivariableModel model_;
};

extern const MultivariableModel gm1n_model;
extern const MultivariableModel gm0n_model;

}  // namespace grey
