#pragma once
#include <cstddef>
#include <vector>

#include "core/work_watch.h"
#include "relation/evaluation_table.h"

namespace grey {

// How a criterion judges its values: larger is better, smaller is better, or best at a target.
enum class CriterionKind { benefit, cost, target };
struct Criterion {
    CriterionKind kind = CriterionKind::benefit;
    double target = 0;  // the best value of a target criterion
    friend bool operator==(const Criterion&, const Criterion&) = default;
};

enum class Weighting { equal, entropy, critic, typed };

// A matrix of m rows and n columns, row after row.
struct EvaluationMatrix {
    std::size_t rows = 0, columns = 0;
    std::vector<double> values;
    double at(std::size_t i, std::size_t j) const { return values[i * columns + j]; }
    friend bool operator==(const EvaluationMatrix&, const EvaluationMatrix&) = default;
};

// Step 1: y in [0, 1]. A column whose normalised values are all equal (a constant criterion,
// whose y are all 1, or a target criterion whose values lie equally far on both sides of the
// target, whose y are all 0) cannot tell the alternatives apart.
struct Normalisation {
    EvaluationMatrix y;
    std::vector<bool> indistinct;  // one per criterion
    friend bool operator==(const Normalisation&, const Normalisation&) = default;
};
Normalisation normalise(const EvaluationTable& table, const std::vector<Criterion>& criteria);

// Step 2. Weights sum to 1; `equal_instead` when every 1 − e_j (or every C_j) is 0 and the
// weights are equal in their place.
struct Weights {
    std::vector<double> w;
    std::vector<double> entropy;      // e_j, entropy weighting only
    std::vector<double> deviation;    // σ_j, CRITIC only
    std::vector<double> information;  // C_j, CRITIC only
    bool equal_instead = false;
    friend bool operator==(const Weights&, const Weights&) = default;
};
// p_ij = y_ij / Σ_i y_ij (1/m where the column sums to 0); e_j = −(1/ln m)·Σ_i p_ij·ln p_ij with
// 0·ln 0 = 0; w_j = (1 − e_j)/Σ_k (1 − e_k). `indistinct` columns have e_j = 1 exactly (none:
// every column is looked at as it is). Needs m ≥ 2 and y ≥ 0.
Weights entropy_weights(const EvaluationMatrix& y, const std::vector<bool>& indistinct);
// σ_j the population standard deviation of column j, r_jk the Pearson correlation (0 where
// either column is indistinct), C_j = σ_j·Σ_k (1 − r_jk), w_j = C_j/Σ_k C_k.
Weights critic_weights(const EvaluationMatrix& y, const std::vector<bool>& indistinct, WorkWatch* watch = nullptr);
Weights equal_weights(std::size_t criteria);
// Typed weights (≥ 0, not all 0) scaled to sum 1.
Weights typed_weights(const std::vector<double>& typed);

// Step 4: the grey relational coefficients of every y_ij to the column's ideal:
// Δ_ij = |ideal_j − y_ij|, ξ_ij = (Δmin + ρ·Δmax)/(Δ_ij + ρ·Δmax) with Δmin and Δmax over
// all i and j, and ξ = 1 where Δmax = 0.
EvaluationMatrix grey_coefficients(const EvaluationMatrix& y, const std::vector<double>& ideal, double rho);

// Step 6: ranks of scores, largest first; scores equal within 1e-12 of the larger share a
// rank and the next rank skips (1, 2, 2, 4). A score ties with the first of its group.
std::vector<std::size_t> competition_ranks(const std::vector<double>& scores);

// Every step on one table.
struct Evaluation {
    Normalisation normalised;
    Weights weights;
    std::vector<double> best, worst;         // y⁺_j, y⁻_j
    EvaluationMatrix to_best, to_worst;      // ξ⁺, ξ⁻
    std::vector<double> degree_best;         // r⁺_i
    std::vector<double> degree_worst;        // r⁻_i
    std::vector<double> grey_closeness;      // r⁺/(r⁺ + r⁻)
    std::vector<double> topsis_closeness;    // d⁻/(d⁺ + d⁻), 0.5 where d⁺ + d⁻ = 0
    bool topsis_all_equal = false;           // every alternative had d⁺ + d⁻ = 0
    std::vector<std::size_t> degree_rank, grey_closeness_rank, topsis_rank;
    friend bool operator==(const Evaluation&, const Evaluation&) = default;
};
// The table has m ≥ 2 alternatives and n ≥ 1 criteria with finite values; criteria holds n
// kinds; `typed` n weights for Weighting::typed; 0 < ρ ≤ 1. A stopped watch ends the work
// early with an evaluation that is never shown.
Evaluation evaluate(const EvaluationTable& table, const std::vector<Criterion>& criteria, Weighting weighting,
                    const std::vector<double>& typed, double rho, WorkWatch* watch = nullptr);

}  // namespace grey
