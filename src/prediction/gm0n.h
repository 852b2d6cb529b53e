#pragma once
#include <string>

#include "prediction/fitted_series.h"
#include "prediction/multivariable_series.h"

namespace grey {

// GM(0,N): X1(k) = a + b2·X2(k) + ... + bN·XN(k), k = 2..n, with X the accumulated series;
// n is the length of x[1].
Outcome<MultivariableParameters> gm0n_estimate(const MultiSeries& x);

// X̂1(k) = a + Σ bi·Xi(k) for k = 2..N with X̂1(1) = x1(1), restored by differences; the
// factors x[2..N] must hold N values each. Refused when a shown value is not finite.
Outcome<FittedSeries> gm0n_fit(const MultivariableParameters& p, const MultiSeries& x, std::size_t N);

// "X1(k)=a+b2*X2(k)+...".
std::string gm0n_response_text(const MultivariableParameters& p);

}  // namespace grey
