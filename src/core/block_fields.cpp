#include "core/block_fields.h"

#include <charconv>

namespace grey {
namespace {

// The decimal exponent of the leading digit of a number written as a field (which from_chars
// found out of range): positive for a number too large, negative or 0 for one too small.
long long leading_exponent(std::string_view field) {
    std::size_t i = 0;
    if (i < field.size() && (field[i] == '+' || field[i] == '-')) ++i;
    const std::size_t whole = i;
    while (i < field.size() && is_block_digit(field[i])) ++i;
    const std::size_t point = i;
    if (i < field.size() && field[i] == '.') ++i;
    while (i < field.size() && is_block_digit(field[i])) ++i;
    long long exponent = 0;
    if (i < field.size() && (field[i] == 'e' || field[i] == 'E')) {
        ++i;
        const bool negative = i < field.size() && field[i] == '-';
        if (i < field.size() && (field[i] == '+' || field[i] == '-')) ++i;
        for (; i < field.size() && is_block_digit(field[i]); ++i) {
            if (exponent < 1'000'000'000) exponent = exponent * 10 + (field[i] - '0');
        }
        if (negative) exponent = -exponent;
    }
    std::size_t k = whole;
    while (k < point && field[k] == '0') ++k;
    if (k < point) return exponent + static_cast<long long>(point - k);
    std::size_t zeros = 0;
    for (std::size_t f = point + 1; f < field.size() && field[f] == '0'; ++f) ++zeros;
    return exponent - static_cast<long long>(zeros);
}

}  // namespace

std::optional<double> block_field_number(std::string_view field, FieldProblem& problem) {
    problem = FieldProblem::not_a_number;
    // from_chars reads a minus but no plus, and also inf and nan, which are no data: the
    // character after the sign must start the digits.
    const std::size_t start = !field.empty() && field[0] == '+' ? 1 : 0;
    const std::size_t digits = start < field.size() && field[start] == '-' && start == 0 ? 1 : start;
    if (digits >= field.size() || !(is_block_digit(field[digits]) || field[digits] == '.')) return std::nullopt;
    double value = 0;
    const char* last = field.data() + field.size();
    const auto result = std::from_chars(field.data() + start, last, value, std::chars_format::general);
    if (result.ptr != last) return std::nullopt;
    if (result.ec == std::errc()) return value;
    if (result.ec != std::errc::result_out_of_range) return std::nullopt;
    if (leading_exponent(field) > 0) {
        problem = FieldProblem::beyond_range;
        return std::nullopt;
    }
    return field[start] == '-' ? -0.0 : 0.0;
}

std::vector<LineField> line_fields(std::string_view line) {
    std::vector<LineField> fields;
    for_each_field(line, FieldQuotes::enclose, [&fields](const LineField& field, std::size_t) {
        fields.push_back(field);
        return true;
    });
    return fields;
}

std::string field_text(const LineField& field) {
    if (!field.quoted) return std::string(field.written);
    std::string text;
    const std::string_view written = field.written;
    bool inside = false;
    for (std::size_t i = 0; i < written.size(); ++i) {
        if (written[i] != '"') {
            text += written[i];
        } else if (!inside) {
            inside = true;
        } else if (i + 1 < written.size() && written[i + 1] == '"') {
            text += '"';
            ++i;
        } else {
            inside = false;
        }
    }
    return text;
}

}  // namespace grey
