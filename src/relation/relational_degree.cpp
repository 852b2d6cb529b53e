#include "relation/relational_degree.h"

#include <cmath>

namespace grey {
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

DegreeResult absolute_degree(Sequence z0, Sequence z1, std::size_t m) { return absolute_degree_with_first(z0, z1[1], z1, m); }

DegreeResult absolute_degree_with_first(Sequence z0, double z1_first, Sequence z1, std::size_t m) {
    // The zero-start images a and b, their end-half sums and the end-half sum of a - b term
    // by term (the difference of the two sums would lose the digits they share), in one
    // pass: each sum still runs from 0 in increasing index.
    const double first0 = z0[1], first1 = z1_first;
    const auto z1_at = [&](std::size_t k) { return k == 1 ? z1_first : z1[k]; };
    double sum0 = 0, sum1 = 0, difference = 0;
    for (std::size_t k = 1; k < m; ++k) {
        const double a = z0[k] - first0, b = z1_at(k) - first1;
        sum0 += a;
        sum1 += b;
        difference += a - b;
    }
    const double a = z0[m] - first0, b = z1_at(m) - first1;
    const double s0 = std::abs(sum0 + a / 2);
    const double s1 = std::abs(sum1 + b / 2);
    const double d = std::abs(difference + (a - b) / 2);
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
