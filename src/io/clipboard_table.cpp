#include "io/clipboard_table.h"

#include <QString>

namespace grey {
namespace {

std::string one_line(const std::string& text) {
    std::string line = text;
    for (char& c : line) {
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    }
    return line;
}

std::string escaped_html(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped().toStdString();
}

}  // namespace

std::string tab_separated_text(const std::vector<Table>& tables) {
    std::string text;
    for (std::size_t t = 0; t < tables.size(); ++t) {
        if (t > 0) text += '\n';
        const Table& table = tables[t];
        for (std::size_t c = 0; c < table.headers.size(); ++c) text += (c > 0 ? "\t" : "") + one_line(table.headers[c]);
        if (!table.headers.empty()) text += '\n';
        for (const auto& row : table.rows) {
            for (std::size_t c = 0; c < row.size(); ++c) text += (c > 0 ? "\t" : "") + one_line(row[c].text);
            text += '\n';
        }
    }
    return text;
}

std::string html_table(const Table& table) {
    std::string html = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n";
    if (!table.headers.empty()) {
        html += "<thead><tr>";
        for (const std::string& header : table.headers) html += "<th>" + escaped_html(header) + "</th>";
        html += "</tr></thead>\n";
    }
    html += "<tbody>\n";
    for (const auto& row : table.rows) {
        html += "<tr>";
        for (const TableCell& cell : row) {
            html += cell.number ? "<td align=\"right\">" : "<td>";
            html += escaped_html(cell.text) + "</td>";
        }
        html += "</tr>\n";
    }
    return html + "</tbody>\n</table>\n";
}

std::string html_tables(const std::vector<Table>& tables) {
    std::string html = "<html><head><meta charset=\"utf-8\"></head><body>\n";
    for (const Table& table : tables) html += html_table(table) + "<br>\n";
    return html + "</body></html>\n";
}

}  // namespace grey
