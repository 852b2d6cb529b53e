#include "relation/relational_degree.h"

#include <cmath>

namespace grey {
namespace {

// a(1) - b(1) + ... + a(m - 1) - b(m - 1) + (a(m) - b(m)) / 2, accumulated term by
// term: the difference of the two end-half sums would lose the digits they share.
double difference_sum(const Series& a, const Series& b, std::size_t m) {
    double sum = 0;
    for (std::size_t k = 1; k < m; ++k) sum += a[k] - b[k];
    sum += (a[m] - b[m]) / 2;
    return sum;
}

}  // namespace

Series zero_start_image(Sequence x, std::size_t m) {
    Series image = empty_series(m);
    const double first = x[1];
    for (std::size_t k = 1; k <= m; ++k) image[k] = x[k] - first;
    return image;
}

Series initial_value_image(Sequence x, std::size_t m) {
    Series image = empty_series(m);
    const double first = x[1];
    for (std::size_t k = 1; k <= m; ++k) image[k] = x[k] / first;
    return image;
}

double end_half_sum(Sequence z, std::size_t m) {
    double sum = 0;
    for (std::size_t k = 1; k < m; ++k) sum += z[k];
    return sum + z[m] / 2;
}

DegreeResult absolute_degree(Sequence z0, Sequence z1, std::size_t m) {
    const Series a = zero_start_image(z0, m);
    const Series b = zero_start_image(z1, m);
    const double s0 = std::abs(end_half_sum(a, m));
    const double s1 = std::abs(end_half_sum(b, m));
    const double d = std::abs(difference_sum(a, b, m));
    if (!std::isfinite(s0) || !std::isfinite(s1) || !std::isfinite(d)) return {0, RelationRefusal::out_of_range};
    const double numerator = 1 + s0 + s1;
    const double denominator = 1 + s0 + s1 + d;
    if (!std::isfinite(denominator)) return {0, RelationRefusal::out_of_range};
    return {numerator / denominator, RelationRefusal::none};
}

DegreeResult relative_degree(Sequence z0, Sequence z1, std::size_t m) {
    if (z0[1] == 0 || z1[1] == 0) return {0, RelationRefusal::zero_first_value};
    const Series a = initial_value_image(z0, m);
    const Series b = initial_value_image(z1, m);
    return absolute_degree(a, b, m);
}

}  // namespace grey
