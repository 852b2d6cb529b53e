#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

#include "core/series.h"
#include "core/whole_count.h"

namespace grey {

// The counts of a decision as typed: n events, m countermeasures, s objectives.
struct DecisionCounts {
    double events = 0;
    double countermeasures = 0;
    double objectives = 0;
    friend bool operator==(const DecisionCounts&, const DecisionCounts&) = default;
};

// The most effect samples (n x m x s) a decision holds.
inline constexpr double largest_sample_count = 1'000'000;

// Why the counts cannot size the tables: the first of n, m, s that is negative or
// not whole, or too_large when the samples would be more than largest_sample_count.
CountProblem decision_count_problem(const DecisionCounts& counts);

// The whole counts of a decision whose counts were accepted.
struct DecisionSizes {
    std::size_t n = 0, m = 0, s = 0;
    friend bool operator==(const DecisionSizes&, const DecisionSizes&) = default;
};
DecisionSizes decision_sizes(const DecisionCounts& counts);

// The tables of one decision run. The samples and the consistent measures of
// objective k, event i, countermeasure j sit in row (k - 1) * n + i, column j, which
// is also the line of the sample text that gives them.
struct DecisionTables {
    DecisionSizes sizes;
    Matrix effect_samples;
    Series greatest_samples, least_samples;
    Matrix consistent_measures;  // rounded to 6 decimals; 0 where no measure was computed
    Series objective_weights;
    Matrix synthetic_measures;   // n x m, not rounded
    Series optimal_value;
    std::vector<std::size_t> optimal_countermeasure;  // 1-based; 0 when no measure is at least 0

    double sample(std::size_t i, std::size_t j, std::size_t k) const { return effect_samples(row(i, k), j); }
    double measure(std::size_t i, std::size_t j, std::size_t k) const { return consistent_measures(row(i, k), j); }
    std::size_t row(std::size_t i, std::size_t k) const { return (k - 1) * sizes.n + i; }
    friend bool operator==(const DecisionTables&, const DecisionTables&) = default;
};

// Empty sample, measure and extreme tables for the sizes.
void create_sample_tables(DecisionTables& tables, DecisionSizes sizes);

// Reads the s blocks of n lines of m values into effect_samples.
void read_effect_samples(std::string_view text, DecisionTables& tables);

// greatest_samples(k) and least_samples(k) over the n x m samples of each objective.
void find_sample_extremes(DecisionTables& tables);

enum class MeasureOutcome {
    computed,
    zero_sample,            // a divisor that is a sample (or the greatest sample) is 0
    zero_moderate_divisor,  // u0 + |u - u0| is 0
    out_of_range,           // a measure beyond the range of a double
};

// The consistent measures of objective k, each rounded to 6 decimals. A refusal
// leaves the cells computed before it.
MeasureOutcome upper_limit_measures(DecisionTables& tables, std::size_t k);
MeasureOutcome lower_limit_measures(DecisionTables& tables, std::size_t k);
MeasureOutcome moderate_measures(DecisionTables& tables, std::size_t k, double moderate_value);

// How far from 1 the sum of the weights may lie. Far above what decimal weights lose in
// doubles (about 1e-16 a weight), far below any slip of typing (0.99999999 is 1e-8 short).
inline constexpr double weight_sum_tolerance = 1e-9;

// Whether w(1..s), summed with their rounding errors kept, lie within weight_sum_tolerance
// of 1; false for no weights.
bool weights_sum_to_one(const Series& weights, std::size_t s);

// R_ij = sum over k of w_k * r_ij^(k), from 0 in increasing k; false when one of
// them is beyond the range of a double.
bool compute_synthetic_measures(DecisionTables& tables);

// For each event the countermeasure of greatest synthetic measure not below 0, the
// later one on ties.
void find_optimal_situations(DecisionTables& tables);

}  // namespace grey
