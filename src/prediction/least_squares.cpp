#include "prediction/least_squares.h"

#include <utility>

namespace grey {

std::optional<TwoParameters> normal_equation_solve(std::span<const double> column1, std::span<const double> column2,
                                                   std::span<const double> Y) {
    const std::size_t m = Y.size() - 1;
    const std::span<const double> B[3] = {{}, column1, column2};  // B[j][k] = B(k, j)

    // Normal matrix M(i,j) = sum over k of B(k,j)·Bᵀ(i,k), from 0 in increasing k.
    double A[3][5] = {};
    for (int i = 1; i <= 2; ++i) {
        for (int j = 1; j <= 2; ++j) {
            double sum = 0;
            for (std::size_t k = 1; k <= m; ++k) sum = sum + B[j][k] * B[i][k];
            A[i][j] = sum;
        }
        A[i][i + 2] = 1;
    }

    // Gauss-Jordan on [M | I].
    for (int p = 1; p <= 2; ++p) {
        if (A[p][p] == 0) {
            for (int r = p + 1; r <= 2; ++r) {
                if (A[r][p] != 0) {
                    for (int j = 1; j <= 4; ++j) std::swap(A[p][j], A[r][j]);
                    break;
                }
            }
        }
        const double pivot = A[p][p];
        if (pivot == 0) return std::nullopt;
        for (int j = 1; j <= 4; ++j) A[p][j] = A[p][j] / pivot;
        for (int r = 1; r <= 2; ++r) {
            if (r == p) continue;
            const double f = A[r][p];
            for (int j = 1; j <= 4; ++j) A[r][j] = A[r][j] - f * A[p][j];
        }
    }
    const double inverse[3][3] = {{}, {0, A[1][3], A[1][4]}, {0, A[2][3], A[2][4]}};

    // θi = sum over k of Y(k)·P(i,k), P(i,k) = Bᵀ(1,k)·M⁻¹(i,1) + Bᵀ(2,k)·M⁻¹(i,2).
    double theta[3] = {};
    for (int i = 1; i <= 2; ++i) {
        double sum = 0;
        for (std::size_t k = 1; k <= m; ++k) {
            const double p = B[1][k] * inverse[i][1] + B[2][k] * inverse[i][2];
            sum = sum + Y[k] * p;
        }
        theta[i] = sum;
    }
    return TwoParameters{theta[1], theta[2]};
}

}  // namespace grey
