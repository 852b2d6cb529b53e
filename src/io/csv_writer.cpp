#include "io/csv_writer.h"

namespace grey {

std::string csv_field(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string csv_text(const std::vector<Table>& tables) {
    std::string text = "\xEF\xBB\xBF";
    const auto add_row = [&text](const auto& cells, const auto& field_of) {
        for (std::size_t c = 0; c < cells.size(); ++c) {
            if (c > 0) text += ',';
            text += csv_field(field_of(cells[c]));
        }
        text += "\r\n";
    };
    for (std::size_t t = 0; t < tables.size(); ++t) {
        if (t > 0) text += "\r\n";
        const Table& table = tables[t];
        if (!table.headers.empty()) add_row(table.headers, [](const std::string& h) -> const std::string& { return h; });
        for (const auto& row : table.rows) add_row(row, [](const TableCell& cell) -> const std::string& { return cell.text; });
    }
    return text;
}

}  // namespace grey
