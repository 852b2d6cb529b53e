#include "prediction/prediction_lines.h"

namespace grey {

std::vector<ChartLine> prediction_lines(const Series& actual, std::size_t n, const Series& simulated, std::size_t from,
                                        std::size_t forecast_to) {
    std::vector<ChartLine> lines{chart_line(chart_name::actual, LineKind::actual, actual, 1, n),
                                 chart_line(chart_name::simulated, LineKind::simulated, simulated, from, n)};
    if (forecast_to > n) lines.push_back(chart_line(chart_name::forecast, LineKind::forecast, simulated, n + 1, forecast_to));
    return lines;
}

}  // namespace grey
