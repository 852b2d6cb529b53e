#include "core/series_block_reader.h"

#include "core/block_fields.h"

namespace grey {
namespace {

SeriesBlockProblem problem_of(const LineField& field, FieldProblem problem) {
    if (field.empty()) return SeriesBlockProblem::empty_field;
    return problem == FieldProblem::beyond_range ? SeriesBlockProblem::beyond_range : SeriesBlockProblem::not_a_number;
}

}  // namespace

SeriesBlockReading read_series_block(std::string_view text) {
    SeriesBlockReading reading;
    Series values;
    LineField bad;  // the first field that is no number, at bad_column of its line
    std::size_t bad_column = 0;
    FieldProblem problem = FieldProblem::not_a_number;
    for_each_line(text, [&](std::string_view line, std::size_t line_number) {
        values.assign(1, 0.0);
        // Data fields are never quoted: a quote is a character of the field the message names.
        for_each_field(line, FieldQuotes::plain, [&](const LineField& field, std::size_t column) {
            const std::optional<double> value = field.empty() ? std::nullopt : block_field_number(field.written, problem);
            if (value) values.push_back(*value);
            else bad = field, bad_column = column;
            return value.has_value();
        });
        if (bad_column != 0) {
            reading.error = SeriesBlockError{problem_of(bad, problem), line_number, bad_column, std::string(bad.written)};
            reading.block = {};
            return false;
        }
        if (values.size() > 1) {
            reading.block.rows.emplace_back(values.begin(), values.end());
            reading.block.lines.push_back(line_number);
        }
        return true;
    });
    return reading;
}

SingleNumber read_single_number(std::string_view text) {
    const SeriesBlockReading reading = read_series_block(text);
    if (reading.error) return {};
    if (reading.block.rows.empty()) return {true, std::nullopt};
    if (reading.block.rows.size() != 1 || reading.block.length(0) != 1) return {};
    return {false, reading.block.rows[0][1]};
}

}  // namespace grey
