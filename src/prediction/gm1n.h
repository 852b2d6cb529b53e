#pragma once
#include <string>

#include "prediction/fitted_series.h"
#include "prediction/multivariable_series.h"

namespace grey {

// GM(1,N): x1(k) + a·z1(k) = b2·X2(k) + ... + bN·XN(k), k = 2..n, with X the accumulated
// series and z1 the background values of X1; n is the length of x[1].
Outcome<MultivariableParameters> gm1n_estimate(const MultiSeries& x);

// The approximate time response X̂1(k) = (x1(1) - (1/a)·S(k))·e^(-a(k-1)) + (1/a)·S(k),
// S(k) = Σ bi·Xi(k), with X̂1(1) = x1(1), restored by differences, for k up to N; the
// factors x[2..N] must hold N values each. Refused when a = 0 or a shown value is not finite.
Outcome<FittedSeries> gm1n_fit(const MultivariableParameters& p, const MultiSeries& x, std::size_t N);

// "X1(k+1)=(x1(1)-S(k+1))*exp(-a*k)+S(k+1)，S(k)=c2*X2(k)+..." with ci = bi/a.
std::string gm1n_response_text(const MultivariableParameters& p, double x_first);

}  // namespace grey
