#pragma once
#include <cstddef>
#include <vector>

#include "prediction/model_outcome.h"
#include "prediction/multivariable_series.h"

namespace grey {

// The factors of a multivariable model continued h steps past the n data: the values the
// user gave beyond n first, then GM(1,1) forecasts fitted on all the values given.
struct FactorFuture {
    MultiSeries x;                  // x[1] as given; x[2..N] each of n + h values
    std::vector<std::size_t> given;  // given[i]: how many of the h steps factor i took from the data
    // When a factor cannot be continued by GM(1,1): its index and the refusal (0: none).
    std::size_t refused_factor = 0;
    ModelRefusal refusal = ModelRefusal::too_few_data;
};

FactorFuture continue_factors(const MultiSeries& x, std::size_t n, std::size_t h);

// The GM(1,1) forecasts of x(L+1..L+h) from its L given values (1-based, L + h entries; the
// first L are x itself), by the QR least squares of a and b and the time response in a form
// that stays exact as a goes to 0, so that a constant factor stays constant.
Outcome<Series> gm11_continuation(const Series& x, std::size_t L, std::size_t h);

}  // namespace grey
