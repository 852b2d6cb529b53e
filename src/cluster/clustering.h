#pragma once
#include <cstddef>
#include <vector>

#include "cluster/whitenization.h"
#include "core/series.h"

namespace grey {

// The counts of the clustering window as typed: objects n, indicators m, grey classes s.
// 0 (or below) for n or m means that no counts are given.
struct ClusterCounts {
    double objects = 0;
    double indicators = 0;
    double classes = 0;
    friend bool operator==(const ClusterCounts&, const ClusterCounts&) = default;
};

// True when n and m are given (above 0) and every table of a run can be sized for
// the counts, so that a clustering run can go ahead.
bool counts_given(const ClusterCounts& counts);

// Counts whose tables would not fit in memory.
bool counts_too_large(const ClusterCounts& counts);

// Clustering coefficients sigma(i, k) of objects i = 1..n and classes k = 1..s.
using Coefficients = Matrix;

// sigma(i, k) = sum over j of eta(j) * f(j, k, x(i, j)); a function without a value adds 0.
Coefficients fixed_weight_coefficients(const Matrix& samples, const WhitenizationTable& functions, const Series& weights);

// The weights of variable-weight clustering, eta(j, k) = lambda(j, k) / L(k).
struct ClassWeights {
    Matrix critical_values;  // lambda(j, k): the second turning point when not 0, else 0
    Series critical_sums;    // L(k) = sum over j of lambda(j, k)
    Matrix weights;          // eta(j, k); 0 throughout a class whose critical values sum to 0
};
ClassWeights class_weights(const WhitenizationTable& functions);

// sigma(i, k) = sum over j of eta(j, k) * f(j, k, x(i, j)), for every class.
Coefficients variable_weight_coefficients(const Matrix& samples, const WhitenizationTable& functions, const Matrix& weights);

// sigma(i, k) = sum over j of eta(j) * f1(j, k, x(i, j)), k = 1..3; rows[j] is indicator j's row.
Coefficients triangular_coefficients(const Matrix& samples, const std::vector<TriangleRow>& rows, const Series& weights);

// The class of each object: the class of its greatest coefficient, the later class among
// equal ones; 0 when every coefficient is below 0.
struct ClassDecision {
    Series best_coefficient;
    std::vector<std::size_t> class_of;  // 1-based, index 0 unused
};
ClassDecision assign_classes(const Coefficients& coefficients);

// False when some coefficient is infinite or undefined.
bool all_finite(const Coefficients& coefficients);

}  // namespace grey
