#include "io/latex_export.h"

#include <algorithm>
#include <cctype>

#include <QCoreApplication>
#include <QString>

namespace grey {
namespace {

// Characters of the checks and of the evaluation's headings that a text font may lack, set in math.
struct MathCharacter {
    std::string_view character;
    std::string_view latex;
};
constexpr MathCharacter math_characters[] = {
    {"α", "\\ensuremath{\\alpha}"}, {"β", "\\ensuremath{\\beta}"},  {"γ", "\\ensuremath{\\gamma}"},
    {"ε", "\\ensuremath{\\varepsilon}"}, {"ρ", "\\ensuremath{\\rho}"}, {"σ", "\\ensuremath{\\sigma}"},
    {"ξ", "\\ensuremath{\\xi}"}, {"≥", "\\ensuremath{\\geq}"},     {"≤", "\\ensuremath{\\leq}"},
    {"×", "\\ensuremath{\\times}"}, {"²", "\\textsuperscript{2}"},  {"−", "\\ensuremath{-}"},
    {"⁺", "\\ensuremath{^{+}}"},      {"⁻", "\\ensuremath{^{-}}"},
};

// The width of a text in half-width characters: a character beyond ASCII counts two.
std::size_t text_width(std::string_view text) {
    std::size_t width = 0;
    for (unsigned char c : text) {
        if (c < 0x80) ++width;
        else if (c >= 0xC0) width += 2;
    }
    return width;
}

// A number cell: a zero before the point, a minus sign in math.
std::string latex_number_cell(std::string_view text) {
    std::string digits(text);
    const bool negative = digits.starts_with('-');
    if (negative) digits.erase(0, 1);
    if (digits.starts_with('.')) digits.insert(0, "0");
    return (negative ? "$-$" : "") + latex_text(digits);
}

// A label part of letters, digits, hyphens and underscores.
std::string label_part(std::string_view text) {
    std::string part;
    for (char c : text) part += (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') ? c : '-';
    return part;
}

// l for text, r for numbers, a paragraph column for long texts.
std::vector<std::string> column_formats(const Table& table, std::size_t columns) {
    std::vector<std::string> formats(columns);
    std::vector<std::size_t> widest(columns, 0);
    std::vector<bool> numbers(columns, true);
    for (std::size_t c = 0; c < table.headers.size(); ++c) widest[c] = text_width(table.headers[c]);
    for (const auto& row : table.rows) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            widest[c] = std::max(widest[c], text_width(row[c].text));
            if (!row[c].number && !row[c].text.empty()) numbers[c] = false;
        }
    }
    constexpr std::size_t longest_line = 60;
    std::size_t total = 0;
    for (std::size_t w : widest) total += w;
    for (std::size_t c = 0; c < columns; ++c) {
        if (numbers[c]) formats[c] = "r";
        else if (total > longest_line && widest[c] > longest_line / 2) {
            // The long text columns share what the others leave of the line.
            const double share = std::clamp(0.9 * static_cast<double>(widest[c]) / static_cast<double>(total), 0.2, 0.85);
            formats[c] = "p{" + std::to_string(share).substr(0, 4) + "\\linewidth}";
        } else formats[c] = "l";
    }
    return formats;
}

std::string row_text(const std::vector<TableCell>& cells, std::size_t columns) {
    std::string row;
    for (std::size_t c = 0; c < columns; ++c) {
        if (c > 0) row += " & ";
        if (c < cells.size()) row += cells[c].number ? latex_number_cell(cells[c].text) : latex_text(cells[c].text);
    }
    return row + " \\\\\n";
}

std::string header_text(const Table& table, std::size_t columns) {
    std::vector<TableCell> heads;
    for (const std::string& h : table.headers) heads.push_back(text_cell(h));
    return row_text(heads, columns);
}

void append_table(std::string& latex, const Table& table, const std::string& label) {
    std::size_t columns = table.headers.size();
    for (const auto& row : table.rows) columns = std::max(columns, row.size());
    if (columns == 0) return;
    std::string format;
    for (const std::string& s : column_formats(table, columns)) format += s;
    const std::string caption = "\\caption{" + latex_text(table.name) + "}\\label{" + label + "}\n";
    const bool long_table = table.rows.size() > latex_longtable_rows;
    if (long_table) {
        latex += "\\begin{longtable}{" + format + "}\n" + caption.substr(0, caption.size() - 1) + "\\\\\n\\toprule\n";
        if (!table.headers.empty()) {
            const std::string heads = header_text(table, columns);
            latex += heads + "\\midrule\n\\endfirsthead\n\\toprule\n" + heads + "\\midrule\n\\endhead\n\\bottomrule\n\\endlastfoot\n";
        } else {
            latex += "\\endfirsthead\n\\bottomrule\n\\endlastfoot\n";
        }
        for (const auto& row : table.rows) latex += row_text(row, columns);
        latex += "\\end{longtable}\n";
        return;
    }
    latex += "\\begin{table}[htbp]\n\\centering\n" + caption + "\\begin{tabular}{" + format + "}\n\\toprule\n";
    if (!table.headers.empty()) latex += header_text(table, columns) + "\\midrule\n";
    for (const auto& row : table.rows) latex += row_text(row, columns);
    latex += "\\bottomrule\n\\end{tabular}\n\\end{table}\n";
}

}  // namespace

std::string latex_text(std::string_view text) {
    std::string latex;
    latex.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        const char* replaced = nullptr;
        switch (c) {
        case '\\': replaced = "\\textbackslash{}"; break;
        case '{': replaced = "\\{"; break;
        case '}': replaced = "\\}"; break;
        case '$': replaced = "\\$"; break;
        case '&': replaced = "\\&"; break;
        case '#': replaced = "\\#"; break;
        case '_': replaced = "\\_"; break;
        case '%': replaced = "\\%"; break;
        case '^': replaced = "\\textasciicircum{}"; break;
        case '~': replaced = "\\textasciitilde{}"; break;
        default: break;
        }
        if (replaced) {
            latex += replaced;
            ++i;
            continue;
        }
        bool matched = false;
        for (const MathCharacter& m : math_characters) {
            if (text.substr(i).starts_with(m.character)) {
                latex += m.latex;
                i += m.character.size();
                matched = true;
                break;
            }
        }
        if (!matched) latex += text[i++];
    }
    return latex;
}

std::string latex_tables(const std::vector<Table>& tables, std::string_view label_stem) {
    std::string latex = "% \\usepackage{booktabs}";
    for (const Table& table : tables) {
        if (table.rows.size() > latex_longtable_rows) {
            latex += " \\usepackage{longtable}";
            break;
        }
    }
    latex += "\n";
    for (std::size_t t = 0; t < tables.size(); ++t) {
        if (t > 0) latex += "\n";
        append_table(latex, tables[t], "tab:" + label_part(label_stem) + "-" + std::to_string(t + 1));
    }
    return latex;
}

std::string latex_equation(const ModelEquation& equation) {
    std::string latex = "\\begin{align*}\n";
    for (std::size_t i = 0; i < equation.lines.size(); ++i) {
        // Aligned at their first equals sign.
        std::string line = equation.lines[i].latex;
        if (const std::size_t equals = line.find('='); equals != std::string::npos) line.insert(equals, "&");
        latex += line;
        latex += i + 1 < equation.lines.size() ? " \\\\\n" : "\n";
    }
    latex += "\\end{align*}\n";
    for (const std::string& note : equation.notes) latex += "\\noindent " + latex_text(note) + "\n\n";
    return latex;
}

std::string latex_document(const Report& report, std::string_view label_stem) {
    // In Chinese a Chinese article (表 1, 五号 type); in English an English one that still
    // sets the Chinese texts (the windows' captions) with ctex's fonts.
    const bool chinese = QCoreApplication::translate("Report", "模型方程") == QStringLiteral("模型方程");
    std::string latex =
        std::string(chinese ? "\\documentclass[UTF8,zihao=5]{ctexart}\n" : "\\documentclass[11pt]{article}\n\\usepackage[UTF8,scheme=plain]{ctex}\n") +
        "\\usepackage{amsmath}\n\\usepackage{booktabs}\n\\usepackage{longtable}\n\\usepackage{array}\n"
        "\\usepackage[a4paper,margin=2.5cm]{geometry}\n"
        "\\title{" +
        latex_text(report_heading(report)) + "}\n\\date{" +
        report.date.toString(Qt::ISODate).toStdString() + "}\n\\author{}\n\\begin{document}\n\\maketitle\n\n";
    if (report.equation && !report.equation->lines.empty()) {
        latex += "\\section*{" + latex_text(QCoreApplication::translate("Report", "模型方程").toStdString()) + "}\n";
        latex += latex_equation(*report.equation) + "\n";
    }
    const std::string tables = latex_tables(report.tables, label_stem);
    latex += tables.substr(tables.find('\n') + 1);  // the packages are loaded above
    return latex + "\n\\end{document}\n";
}

}  // namespace grey
