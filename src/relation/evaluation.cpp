#include "relation/evaluation.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/parallel_pieces.h"

namespace grey {
namespace {

constexpr double tie_tolerance = 1e-12;

bool stopped(const WorkWatch* watch) { return watch && watch->stopped(); }

// Column j of the table, halved when its spread (or its distance from the target) is beyond
// the range of a double: the normalised values are ratios and do not change.
double column_scale(const EvaluationTable& table, std::size_t j, const Criterion& criterion, double low, double high) {
    if (criterion.kind != CriterionKind::target) return std::isfinite(high - low) ? 1.0 : 0.5;
    for (std::size_t i = 0; i < table.alternatives; ++i) {
        if (!std::isfinite(table.at(i, j) - criterion.target)) return 0.5;
    }
    return 1.0;
}

}  // namespace

Normalisation normalise(const EvaluationTable& table, const std::vector<Criterion>& criteria) {
    const std::size_t m = table.alternatives, n = table.criteria;
    Normalisation result;
    result.y = {m, n, std::vector<double>(m * n, 1.0)};
    result.indistinct.assign(n, true);
    std::vector<double>& y = result.y.values;
    for (std::size_t j = 0; j < n; ++j) {
        double low = table.at(0, j), high = low;
        for (std::size_t i = 1; i < m; ++i) {
            low = std::min(low, table.at(i, j));
            high = std::max(high, table.at(i, j));
        }
        if (low == high) continue;  // y = 1 whatever the kind
        const Criterion& criterion = criteria[j];
        const double scale = column_scale(table, j, criterion, low, high);
        const double a = low * scale, b = high * scale;
        if (criterion.kind == CriterionKind::benefit) {
            for (std::size_t i = 0; i < m; ++i) y[i * n + j] = (table.at(i, j) * scale - a) / (b - a);
        } else if (criterion.kind == CriterionKind::cost) {
            for (std::size_t i = 0; i < m; ++i) y[i * n + j] = (b - table.at(i, j) * scale) / (b - a);
        } else {
            const double v = criterion.target * scale;
            double farthest = 0;
            for (std::size_t i = 0; i < m; ++i) farthest = std::max(farthest, std::fabs(table.at(i, j) * scale - v));
            for (std::size_t i = 0; i < m; ++i) y[i * n + j] = 1 - std::fabs(table.at(i, j) * scale - v) / farthest;
        }
        for (std::size_t i = 1; i < m && result.indistinct[j]; ++i) result.indistinct[j] = y[i * n + j] == y[j];
    }
    return result;
}

Weights equal_weights(std::size_t criteria) {
    Weights weights;
    weights.w.assign(criteria, 1.0 / static_cast<double>(criteria));
    return weights;
}

Weights typed_weights(const std::vector<double>& typed) {
    // Divided by the largest first, so that no sum of large weights overflows.
    const double largest = *std::max_element(typed.begin(), typed.end());
    Weights weights;
    double sum = 0;
    for (const double t : typed) sum += t / largest;
    for (const double t : typed) weights.w.push_back(t / largest / sum);
    return weights;
}

namespace {

// w_j = d_j / Σ d_k, or equal weights when every d_j is 0.
void share_out(Weights& weights, const std::vector<double>& d) {
    const double total = std::accumulate(d.begin(), d.end(), 0.0);
    if (total == 0) {
        weights.w = equal_weights(d.size()).w;
        weights.equal_instead = true;
        return;
    }
    for (const double part : d) weights.w.push_back(part / total);
}

}  // namespace

Weights entropy_weights(const EvaluationMatrix& y, const std::vector<bool>& indistinct) {
    const std::size_t m = y.rows, n = y.columns;
    const double k = 1.0 / std::log(static_cast<double>(m));
    Weights weights;
    std::vector<double> d(n);
    for (std::size_t j = 0; j < n; ++j) {
        double e = 1;
        if (indistinct.empty() || !indistinct[j]) {
            double column = 0;
            for (std::size_t i = 0; i < m; ++i) column += y.at(i, j);
            double sum = 0;
            for (std::size_t i = 0; i < m; ++i) {
                const double p = column > 0 ? y.at(i, j) / column : 1.0 / static_cast<double>(m);
                if (p > 0) sum += p * std::log(p);  // 0·ln 0 = 0
            }
            // Rounding may carry e a little past 0 or 1.
            e = std::clamp(-k * sum, 0.0, 1.0);
        }
        weights.entropy.push_back(e);
        d[j] = 1 - e;
    }
    share_out(weights, d);
    return weights;
}

Weights critic_weights(const EvaluationMatrix& y, const std::vector<bool>& indistinct, WorkWatch* watch) {
    const std::size_t m = y.rows, n = y.columns;
    const auto constant = [&](std::size_t j) { return !indistinct.empty() && indistinct[j]; };
    // The deviations from the column means, a column at a time, and their sums of squares.
    std::vector<std::vector<double>> deviations(n, std::vector<double>(m, 0.0));
    std::vector<double> squares(n, 0.0);
    Weights weights;
    for (std::size_t j = 0; j < n; ++j) {
        double mean = 0;
        if (!constant(j)) {
            for (std::size_t i = 0; i < m; ++i) mean += y.at(i, j);
            mean /= static_cast<double>(m);
            for (std::size_t i = 0; i < m; ++i) {
                deviations[j][i] = y.at(i, j) - mean;
                squares[j] += deviations[j][i] * deviations[j][i];
            }
        }
        weights.deviation.push_back(std::sqrt(squares[j] / static_cast<double>(m)));
    }
    // C_j = σ_j·Σ_k (1 − r_jk), a criterion j per step, each piece writing only its own C_j:
    // every r_jk is formed twice (as r_jk and r_kj, to the same bits) so that no n × n
    // matrix is held, whatever the count of criteria.
    std::vector<double> roots(n);
    for (std::size_t j = 0; j < n; ++j) roots[j] = std::sqrt(squares[j]);
    const auto correlation = [&](std::size_t j, std::size_t k) {
        if (squares[j] == 0 || squares[k] == 0) return 0.0;
        if (j == k) return 1.0;
        double products = 0;
        for (std::size_t i = 0; i < m; ++i) products += deviations[j][i] * deviations[k][i];
        return std::clamp(products / (roots[j] * roots[k]), -1.0, 1.0);
    };
    std::vector<double> c(n, 0.0);
    const std::size_t least_rows = std::max<std::size_t>(1, 4'000'000 / std::max<std::size_t>(1, n * m));
    run_in_pieces(0, n - 1, least_rows, [&](std::size_t, std::size_t from, std::size_t to) {
        for (std::size_t j = from; j <= to && !stopped(watch); ++j) {
            double conflict = 0;
            for (std::size_t k = 0; k < n; ++k) conflict += 1 - correlation(j, k);
            c[j] = weights.deviation[j] * conflict;
        }
    });
    weights.information = c;
    share_out(weights, c);
    return weights;
}

EvaluationMatrix grey_coefficients(const EvaluationMatrix& y, const std::vector<double>& ideal, double rho) {
    const std::size_t m = y.rows, n = y.columns;
    EvaluationMatrix xi{m, n, std::vector<double>(m * n, 1.0)};
    double low = 0, high = 0;
    for (std::size_t i = 0; i < m; ++i) {
        for (std::size_t j = 0; j < n; ++j) {
            const double delta = std::fabs(ideal[j] - y.at(i, j));
            xi.values[i * n + j] = delta;
            if ((i == 0 && j == 0) || delta < low) low = delta;
            high = std::max(high, delta);
        }
    }
    if (high == 0) {
        std::fill(xi.values.begin(), xi.values.end(), 1.0);
        return xi;
    }
    // With a ρ·Δmax that underflows to 0, a Δ of 0 (the ideal itself) keeps ξ = 1.
    const double spread = rho * high;
    for (double& delta : xi.values) delta = delta + spread == 0 ? 1.0 : (low + spread) / (delta + spread);
    return xi;
}

std::vector<std::size_t> competition_ranks(const std::vector<double>& scores) {
    std::vector<std::size_t> order(scores.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return scores[a] > scores[b]; });
    std::vector<std::size_t> ranks(scores.size(), 0);
    std::size_t leader = 0;
    for (std::size_t position = 0; position < order.size(); ++position) {
        const double score = scores[order[position]];
        const double first = scores[order[leader]];
        if (position == 0 || first - score > tie_tolerance * std::fabs(first)) leader = position;
        ranks[order[position]] = leader + 1;
    }
    return ranks;
}

Evaluation evaluate(const EvaluationTable& table, const std::vector<Criterion>& criteria, Weighting weighting,
                    const std::vector<double>& typed, double rho, WorkWatch* watch) {
    const std::size_t m = table.alternatives, n = table.criteria;
    Evaluation result;
    result.normalised = normalise(table, criteria);
    const EvaluationMatrix& y = result.normalised.y;
    if (stopped(watch)) return result;
    switch (weighting) {
    case Weighting::equal: result.weights = equal_weights(n); break;
    case Weighting::entropy: result.weights = entropy_weights(y, result.normalised.indistinct); break;
    case Weighting::critic: result.weights = critic_weights(y, result.normalised.indistinct, watch); break;
    case Weighting::typed: result.weights = typed_weights(typed); break;
    }
    if (stopped(watch)) return result;
    const std::vector<double>& w = result.weights.w;

    result.best.assign(y.values.begin(), y.values.begin() + static_cast<std::ptrdiff_t>(n));
    result.worst = result.best;
    for (std::size_t i = 1; i < m; ++i) {
        for (std::size_t j = 0; j < n; ++j) {
            result.best[j] = std::max(result.best[j], y.at(i, j));
            result.worst[j] = std::min(result.worst[j], y.at(i, j));
        }
    }
    result.to_best = grey_coefficients(y, result.best, rho);
    result.to_worst = grey_coefficients(y, result.worst, rho);
    if (stopped(watch)) return result;

    std::size_t without_spread = 0;
    for (std::size_t i = 0; i < m; ++i) {
        double r_best = 0, r_worst = 0, d_best = 0, d_worst = 0;
        for (std::size_t j = 0; j < n; ++j) {
            r_best += w[j] * result.to_best.at(i, j);
            r_worst += w[j] * result.to_worst.at(i, j);
            const double from_best = w[j] * (y.at(i, j) - result.best[j]);
            const double from_worst = w[j] * (y.at(i, j) - result.worst[j]);
            d_best += from_best * from_best;
            d_worst += from_worst * from_worst;
        }
        d_best = std::sqrt(d_best);
        d_worst = std::sqrt(d_worst);
        result.degree_best.push_back(r_best);
        result.degree_worst.push_back(r_worst);
        // Both degrees vanish only when every weighted ξ underflows (a ρ near the least double).
        result.grey_closeness.push_back(r_best + r_worst == 0 ? 0.5 : r_best / (r_best + r_worst));
        if (d_best + d_worst == 0) ++without_spread;
        result.topsis_closeness.push_back(d_best + d_worst == 0 ? 0.5 : d_worst / (d_best + d_worst));
    }
    result.topsis_all_equal = without_spread == m;
    result.degree_rank = competition_ranks(result.degree_best);
    result.grey_closeness_rank = competition_ranks(result.grey_closeness);
    result.topsis_rank = competition_ranks(result.topsis_closeness);
    return result;
}

}  // namespace grey
