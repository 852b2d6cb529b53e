#include "decision/decision_texts.h"

#include "shell/display_round.h"
#include "shell/number_text.h"

namespace grey {
namespace {

namespace text {
constexpr std::string_view consistent_heading_start = "请输入第";
constexpr std::string_view consistent_heading_end = "个目标的一致效果测度矩阵：";
constexpr std::string_view optimal_start = "第";
constexpr std::string_view optimal_middle = "个事件的最优局势是：第";
constexpr std::string_view optimal_value = "个对策,其值为";
constexpr std::string_view line_end = "\r\n";
}  // namespace text

// A signed number text is at most a sign, 15 digits, a point and an exponent.
constexpr std::size_t longest_number = 24;

double as_number(std::size_t index) { return static_cast<double>(index); }

}  // namespace

std::string consistent_measure_text(const DecisionTables& tables) {
    const auto [n, m, s] = tables.sizes;
    std::string out;
    out.reserve(s * (64 + n * (m * longest_number + 2)));
    for (std::size_t k = 1; k <= s; ++k) {
        out += text::consistent_heading_start;
        append_signed_number_text(out, as_number(k));
        out += text::consistent_heading_end;
        out += text::line_end;
        for (std::size_t i = 1; i <= n; ++i) {
            for (std::size_t j = 1; j <= m; ++j) append_signed_number_text(out, tables.measure(i, j, k));
            out += text::line_end;
        }
    }
    return out;
}

std::string synthetic_measure_text(const DecisionTables& tables) {
    const std::size_t n = tables.sizes.n, m = tables.sizes.m;
    std::string out;
    out.reserve(n * (m * longest_number + 2));
    for (std::size_t i = 1; i <= n; ++i) {
        for (std::size_t j = 1; j <= m; ++j) append_signed_number_text(out, round6(tables.synthetic_measures(i, j)));
        out += text::line_end;
    }
    return out;
}

std::string optimal_situation_text(const DecisionTables& tables) {
    const std::size_t n = tables.sizes.n;
    std::string out;
    out.reserve(n * (80 + 3 * longest_number));
    for (std::size_t i = 1; i <= n; ++i) {
        out += text::optimal_start;
        append_signed_number_text(out, as_number(i));
        out += text::optimal_middle;
        append_signed_number_text(out, as_number(tables.optimal_countermeasure[i]));
        out += text::optimal_value;
        append_signed_number_text(out, tables.optimal_value[i]);
        out += text::line_end;
    }
    return out;
}

}  // namespace grey
