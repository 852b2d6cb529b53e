#pragma once
// The checks of a fitted prediction model: the level-ratio test of the series (and the
// shift that makes a failing series pass), the level-ratio deviation test of a fitted
// GM(1,1), and the residual, relational-degree and posterior-variance tests of any fit,
// graded, with the lines the prediction windows show.
//
// The fit is given as the window shows it: x(1..n), x̂(k) and e(k) = x̂(k) - x(k) for
// k = 2..n (slots 0 and 1 are not read; x̂(1) = x(1) and e(1) = 0), and the mean
// relative error E in percent. A number that leaves the range of a double is kept as an
// infinity or NaN and shown as "溢出"; a number that has no definition is no value.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "relation/relational_degree.h"
#include "core/translatable.h"

namespace grey {

enum class CheckGrade { first, second, third, fourth, failed };  // 一级 .. 四级, 不合格

// σ(k) = x(k-1)/x(k) against the interval (L, U) = (exp(-2/(n+1)), exp(2/(n+1))).
struct LevelRatioCheck {
    double lower = 0;
    double upper = 0;
    std::optional<double> sigma_min;  // no value when n < 2
    std::optional<double> sigma_max;
    bool passes = true;
    double shift = 0;  // c*, when it fails: every c > c* makes x(k) + c pass
    friend bool operator==(const LevelRatioCheck&, const LevelRatioCheck&) = default;
};
LevelRatioCheck level_ratio_check(Sequence x, std::size_t n);

enum class DeviationVerdict { high, general, failed };  // ρmax < 0.1, < 0.2, else

// ρmax = max |1 - ((1 - 0.5a)/(1 + 0.5a))·σ(k)|, k = 2..n.
struct LevelRatioDeviation {
    double rho_max = 0;
    DeviationVerdict verdict = DeviationVerdict::high;
};
LevelRatioDeviation level_ratio_deviation(Sequence x, std::size_t n, double a);

// The fit as a window shows it; see the top of this file. simulated and residual hold at
// least n + 1 slots.
struct FitToCheck {
    Sequence x;
    Sequence simulated;
    Sequence residual;
    std::size_t n = 0;
    double mean_relative_error = 0;  // E, in percent
};

struct FitChecks {
    double mean_relative_error = 0;  // E
    double alpha = 0;                // E/100
    CheckGrade residual_grade = CheckGrade::failed;
    double epsilon = 0;  // the absolute degree of x against x̂; NaN when a sum overflows
    CheckGrade relational_grade = CheckGrade::failed;
    std::optional<double> C;  // S2/S1; no value when S1 = 0
    double P = 0;
    CheckGrade variance_grade = CheckGrade::failed;
    CheckGrade precision_grade = CheckGrade::failed;  // the worst of the three
};
FitChecks fit_checks(const FitToCheck& fit);

// Everything one window shows. GM(1,1) windows have both level-ratio parts; a model
// fitted to the series itself without a development coefficient may have the first only.
struct ModelChecks {
    std::optional<LevelRatioCheck> level_ratio;
    std::optional<LevelRatioDeviation> deviation;
    FitChecks fit;
};

// The development coefficient a, when the level-ratio deviation is to be checked.
ModelChecks model_checks(const FitToCheck& fit, bool check_level_ratio, std::optional<double> a);

// The texts of the check lines; %1, %2, ... stand for the numbers and verdicts.
enum class CheckPhrase {
    level_ratio_passed,
    level_ratio_failed,
    deviation,
    deviation_high,
    deviation_general,
    deviation_failed,
    residual,
    relational,
    posterior_variance,
    precision,
    grade_first,
    grade_second,
    grade_third,
    grade_fourth,
    grade_failed,
    overflow,
    undefined,
    count,
};
using CheckPhrases = std::array<std::string_view, static_cast<std::size_t>(CheckPhrase::count)>;

// The source texts, marked for translation in the context "ModelChecks".
extern const CheckPhrases model_check_source_phrases;

// One line per check, each ended by CR LF, numbers as number_text of display_round to 6.
std::string model_checks_text(const ModelChecks& checks, const CheckPhrases& phrases = model_check_source_phrases);

}  // namespace grey
