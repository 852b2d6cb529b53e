#include "shell/windows/result_cells.h"

#include <QCoreApplication>
#include <cmath>

#include "io/data_block.h"
#include "shell/plain_number_text.h"
#include "shell/text_lines.h"
#include "shell/windows/controls.h"

namespace grey {
namespace {
constexpr const char* checks_heading = QT_TRANSLATE_NOOP("grey::ResultTables", "模型检验");
constexpr const char* row_heading = QT_TRANSLATE_NOOP("grey::ResultTables", "行");
}  // namespace

Table matrix_table(const std::string& name, const Matrix& A) {
    Table table{name, {utf8(QCoreApplication::translate("grey::ResultTables", row_heading))}, {}};
    for (std::size_t j = 1; j <= A.columns(); ++j) table.headers.push_back(std::to_string(j));
    table.rows.reserve(A.rows());
    for (std::size_t r = 1; r <= A.rows(); ++r) {
        std::vector<TableCell> row{number_cell(std::to_string(r))};
        row.reserve(A.columns() + 1);
        for (std::size_t j = 1; j <= A.columns(); ++j) row.push_back(plain_number_cell(A(r, j)));
        table.rows.push_back(std::move(row));
    }
    return table;
}

Table text_lines_table(const std::string& heading, std::string_view text) {
    Table table{heading, {heading}, {}};
    TextLines lines(text);
    std::string_view line;
    while (lines.next(line)) {
        if (line.empty()) continue;
        // A line that is one number (" .513477") is that number in plain decimal.
        const auto value = cell_number(line);
        table.rows.push_back({value ? plain_number_cell(*value) : text_cell(std::string(line))});
    }
    return table;
}

TableCell plain_number_cell(double value) { return {plain_number_text(value), std::isfinite(value)}; }

std::optional<Table> checks_table(const QWidget* form) {
    const auto* box = form ? form->findChild<const MultiLineBox*>(QStringLiteral("Checks")) : nullptr;
    if (!box) return std::nullopt;
    const std::string text = box->box_text();
    if (text.empty()) return std::nullopt;
    return text_lines_table(utf8(QCoreApplication::translate("grey::ResultTables", checks_heading)), text);
}

}  // namespace grey
