#include "cli/series_input.h"

#include <algorithm>
#include <cstdint>

#include "cli/cli_texts.h"
#include "core/memory_budget.h"
#include "io/data_block.h"

namespace grey::cli {
namespace {

constexpr std::uint64_t megabyte = 1024 * 1024;

// Read by columns, the numbers held so far are asked again for room each time they double
// from this many: a growing column takes up to twice its numbers while it moves.
constexpr std::size_t first_checked_count = std::size_t{1} << 20;

}  // namespace

SeriesInput::SeriesInput(RecordSource& records, SeriesBy by, std::vector<std::string> picked)
    : records_(records), by_(by), picked_(std::move(picked)), matched_(picked_.size(), false) {}

bool SeriesInput::wanted(const InputSeries& series) {
    if (picked_.empty()) return true;
    bool found = false;
    const std::string number = std::to_string(series.number);
    for (std::size_t i = 0; i < picked_.size(); ++i) {
        if (picked_[i] == series.name || picked_[i] == number) found = matched_[i] = true;
    }
    return found;
}

std::optional<InputSeries> SeriesInput::next() {
    if (by_ == SeriesBy::rows) return next_row();
    if (!columns_read_) read_columns();
    while (next_column_ < columns_.size()) {
        InputSeries& column = columns_[next_column_++];
        if (wanted(column)) return std::move(column);
    }
    return std::nullopt;
}

std::optional<InputSeries> SeriesInput::next_row() {
    while (const Record* record = records_.next()) {
        const bool comma = records_.decimal_comma();  // known once the first line is read
        const std::vector<std::string_view>& fields = record->fields;
        std::size_t size = fields.size();
        while (size > 0 && fields[size - 1].empty()) --size;
        const bool named = size > 0 && !is_cell_number(fields[0], comma);
        // A first row of texts only heads the columns.
        const bool any = first_row_ && std::any_of(fields.begin(), fields.begin() + static_cast<std::ptrdiff_t>(size),
                                                   [comma](std::string_view f) { return is_cell_number(f, comma); });
        if (first_row_ && !any && size > 1) {
            first_row_ = false;
            continue;
        }
        first_row_ = false;
        InputSeries series;
        series.number = ++count_;
        series.name = named ? std::string(fields[0]) : std::to_string(series.number);
        if (!wanted(series)) continue;
        series.x.reserve(size + 1);
        series.x.push_back(0);
        for (std::size_t i = named ? 1 : 0; i < size && !series.problem; ++i) {
            if (fields[i].empty()) series.problem = records_.empty_place(record->line, i + 1);
            else if (const auto value = cell_number(fields[i], comma)) series.x.push_back(*value), any_number_ = true;
            else series.problem = records_.value_place(record->line, i + 1, fields[i]);
        }
        if (!series.problem && series.n() == 0) series.problem = say(text::no_values);
        return series;
    }
    return std::nullopt;
}

void SeriesInput::read_columns() {
    columns_read_ = true;
    bool comma = false;
    struct Column {
        InputSeries series;
        std::size_t ended_at = 0;  // the line of the first empty cell, while the column may end there
        std::size_t ended_column = 0;
        bool numbers = false;
    };
    std::vector<Column> columns;
    std::size_t width = 0;
    bool first = true;
    std::size_t held = 0, next_check = first_checked_count;
    while (const Record* record = records_.next()) {
        // A column is whole only at the end of the file: every number is held until then.
        if (held >= next_check) {
            const std::uint64_t needed = 2 * std::uint64_t{held} * sizeof(double);
            if (!fits_in_memory(needed)) {
                table_problem_ = FileProblem{say(text::columns_too_large,
                                                 {records_.name(), std::to_string(held), std::to_string(needed / megabyte + 1),
                                                  std::to_string(memory_budget() / megabyte)})};
                return;
            }
            next_check = 2 * held;
        }
        const std::vector<std::string_view>& fields = record->fields;
        if (first) {
            first = false;
            comma = records_.decimal_comma();  // known once the first line is read
            width = fields.size();
            columns.resize(width);
            const bool header = std::any_of(fields.begin(), fields.end(),
                                            [comma](std::string_view f) { return !f.empty() && !is_cell_number(f, comma); });
            for (std::size_t c = 0; c < width; ++c) {
                columns[c].series.name = header && !fields[c].empty() ? std::string(fields[c]) : std::to_string(c + 1);
                columns[c].series.x.push_back(0);
            }
            if (header) continue;
        } else if (fields.size() != width) {
            table_problem_ = FileProblem{say(text::ragged_row, {records_.name(), std::to_string(record->line),
                                                               std::to_string(fields.size()), std::to_string(width)})};
            return;
        }
        for (std::size_t c = 0; c < width; ++c) {
            Column& column = columns[c];
            const std::string_view field = fields[c];
            if (column.series.problem) {
                column.numbers = column.numbers || is_cell_number(field, comma);
                continue;
            }
            if (field.empty()) {
                if (!column.ended_at) column.ended_at = record->line, column.ended_column = c + 1;
                continue;
            }
            if (const auto value = cell_number(field, comma)) {
                if (column.ended_at) column.series.problem = records_.empty_place(column.ended_at, column.ended_column);
                else column.series.x.push_back(*value), column.numbers = true, ++held;
            } else {
                column.series.problem = records_.value_place(record->line, c + 1, field);
            }
        }
    }
    for (Column& column : columns) {
        // A column of texts only (labels, notes) is no series.
        if (!column.numbers) continue;
        any_number_ = true;
        column.series.number = ++count_;
        columns_.push_back(std::move(column.series));
    }
}

std::optional<FileProblem> SeriesInput::problem() const {
    if (records_.problem()) return records_.problem();
    if (table_problem_) return table_problem_;
    // Numbers are looked for in the picked series only; picking none is said as such.
    const bool any_picked = picked_.empty() || std::find(matched_.begin(), matched_.end(), true) != matched_.end();
    if (!any_number_ && any_picked) {
        return FileProblem{say(text::no_numbers, {records_.name()})};
    }
    return std::nullopt;
}

std::vector<std::string> SeriesInput::unmatched() const {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < picked_.size(); ++i) {
        if (!matched_[i]) names.push_back(picked_[i]);
    }
    return names;
}

AllSeries read_all_series(const std::string& path, const std::string& sheet, SeriesBy by) {
    AllSeries all;
    const std::unique_ptr<RecordSource> records = open_records(path, sheet);
    SeriesInput input(*records, by);
    while (std::optional<InputSeries> series = input.next()) {
        if (series->problem && !all.problem) all.problem = path + ": " + *series->problem;
        all.series.push_back(std::move(*series));
    }
    if (const auto problem = input.problem()) all.problem = problem->message;
    return all;
}

}  // namespace grey::cli
