#include "shell/windows/result_cells.h"

#include <QCoreApplication>
#include <cmath>

#include "shell/plain_number_text.h"
#include "shell/text_lines.h"
#include "shell/windows/controls.h"

namespace grey {
namespace {
constexpr const char* checks_heading = QT_TRANSLATE_NOOP("grey::ResultTables", "模型检验");
}  // namespace

TableCell plain_number_cell(double value) { return {plain_number_text(value), std::isfinite(value)}; }

std::optional<Table> checks_table(const QWidget* form) {
    const auto* box = form ? form->findChild<const MultiLineBox*>(QStringLiteral("Checks")) : nullptr;
    if (!box) return std::nullopt;
    const std::string text = box->box_text();
    if (text.empty()) return std::nullopt;
    const std::string heading = utf8(QCoreApplication::translate("grey::ResultTables", checks_heading));
    Table table{heading, {heading}, {}};
    TextLines lines(text);
    std::string_view line;
    while (lines.next(line)) {
        if (!line.empty()) table.rows.push_back({text_cell(std::string(line))});
    }
    return table;
}

}  // namespace grey
