#include "relation/grey_relation.h"

#include <cmath>

namespace grey {

Series matrix_row(const Matrix& A, std::size_t i) {
    Series row = empty_series(A.columns());
    for (std::size_t j = 1; j <= A.columns(); ++j) row[j] = A(i, j);
    return row;
}

bool some_row_begins_with_zero(const Matrix& A) {
    for (std::size_t i = 1; i <= A.rows(); ++i) {
        if (A(i, 1) == 0) return true;
    }
    return false;
}

RelationSpread grey_relational_spread(const Matrix& A) {
    const std::size_t n = A.rows(), m = A.columns();
    RelationSpread spread;
    if (some_row_begins_with_zero(A)) {
        spread.refusal = RelationRefusal::zero_first_value;
        return spread;
    }
    spread.delta = Matrix(n, m);
    const double first_of_row1 = A(1, 1);
    double max = 0;
    for (std::size_t i = 2; i <= n; ++i) {
        const double first = A(i, 1);
        for (std::size_t j = 1; j <= m; ++j) {
            const double difference = std::abs(A(i, j) / first - A(1, j) / first_of_row1);
            if (!std::isfinite(difference)) {
                spread.refusal = RelationRefusal::out_of_range;
                return spread;
            }
            spread.delta(i, j) = difference;
            if (difference >= max) max = difference;
        }
    }
    spread.delta_max = max;
    return spread;
}

GreyRelation grey_relational_degree(const RelationSpread& spread, double rho) {
    const Matrix& delta = spread.delta;
    const std::size_t n = delta.rows(), m = delta.columns();
    GreyRelation relation;
    if (!(rho > 0)) {
        relation.refusal = RelationRefusal::bad_coefficient;
        return relation;
    }
    const double scaled = spread.delta_max * rho;
    // A product that overflows or vanishes would turn the coefficients into 0/0 or inf/inf.
    if (!std::isfinite(scaled) || !(scaled > 0)) {
        relation.refusal = RelationRefusal::out_of_range;
        return relation;
    }
    relation.xi = Matrix(n, m);
    relation.gamma = empty_series(n);
    for (std::size_t i = 2; i <= n; ++i) {
        double sum = 0;
        for (std::size_t j = 1; j <= m; ++j) {
            const double denominator = delta(i, j) + scaled;
            if (!std::isfinite(denominator)) {
                relation.refusal = RelationRefusal::out_of_range;
                return relation;
            }
            const double xi = scaled / denominator;
            relation.xi(i, j) = xi;
            sum += xi;
        }
        relation.gamma[i] = sum / static_cast<double>(m);
    }
    return relation;
}

namespace {

// One degree of every row i = 2..n against row 1, stopping at the first refusal.
RowDegrees row_degrees(const Matrix& A, DegreeResult (*degree_of)(Sequence, Sequence, std::size_t)) {
    const std::size_t n = A.rows(), m = A.columns();
    RowDegrees degrees{empty_series(n)};
    const Series characteristic = matrix_row(A, 1);
    for (std::size_t i = 2; i <= n; ++i) {
        const DegreeResult result = degree_of(characteristic, matrix_row(A, i), m);
        if (!result.ok()) return {{}, result.refusal};
        degrees.degree[i] = result.value;
    }
    return degrees;
}

}  // namespace

RowDegrees absolute_degrees(const Matrix& A) { return row_degrees(A, absolute_degree); }

RowDegrees relative_degrees(const Matrix& A) {
    if (some_row_begins_with_zero(A)) return {{}, RelationRefusal::zero_first_value};
    return row_degrees(A, relative_degree);
}

Series synthetic_degrees(const Series& epsilon, const Series& r, double theta) {
    Series sigma(epsilon.size(), 0.0);
    for (std::size_t i = 2; i < epsilon.size(); ++i) sigma[i] = synthetic_degree(epsilon[i], r[i], theta);
    return sigma;
}

}  // namespace grey
