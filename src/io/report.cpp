#include "io/report.h"

#include <algorithm>

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include "io/clipboard_table.h"
#include "io/svg_text_object.h"

namespace grey {
namespace {

QString chart_heading() { return QCoreApplication::translate("Report", "图形"); }

// Paged output lays out every table cell, at a cost that grows faster than the rows:
// a long table shows its first rows and says where the whole table is.
constexpr std::size_t paged_row_limit = 1000;

QString rows_left_out_note(std::size_t rows) {
    return QCoreApplication::translate("Report", "（共%1行，此处列出前%2行；全部数据见CSV、XLSX或HTML导出）")
        .arg(static_cast<qulonglong>(rows))
        .arg(static_cast<qulonglong>(paged_row_limit));
}

QString escaped(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

// The SVG element itself, without the XML declaration before it.
QByteArray inline_svg(const QByteArray& svg) {
    const qsizetype start = svg.indexOf("<svg");
    return start < 0 ? QByteArray() : svg.mid(start);
}

void add_table(QTextCursor& cursor, const Table& table) {
    const std::size_t columns = std::max<std::size_t>(table.headers.size(), [&] {
        std::size_t widest = 0;
        for (const auto& row : table.rows) widest = std::max(widest, row.size());
        return widest;
    }());
    if (columns == 0) return;
    const std::size_t header_rows = table.headers.empty() ? 0 : 1;
    const std::size_t shown_rows = std::min(table.rows.size(), paged_row_limit);
    QTextTableFormat format;
    format.setBorder(0.5);
    format.setCellPadding(2);
    format.setCellSpacing(0);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setHeaderRowCount(static_cast<int>(header_rows));
    QTextTable* text_table = cursor.insertTable(static_cast<int>(shown_rows + header_rows), static_cast<int>(columns), format);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    for (std::size_t c = 0; c < table.headers.size(); ++c) {
        text_table->cellAt(0, static_cast<int>(c)).firstCursorPosition().insertText(QString::fromStdString(table.headers[c]), bold);
    }
    for (std::size_t r = 0; r < shown_rows; ++r) {
        for (std::size_t c = 0; c < table.rows[r].size(); ++c) {
            QTextCursor cell = text_table->cellAt(static_cast<int>(r + header_rows), static_cast<int>(c)).firstCursorPosition();
            if (table.rows[r][c].number) {
                QTextBlockFormat right;
                right.setAlignment(Qt::AlignRight);
                cell.setBlockFormat(right);
            }
            cell.insertText(QString::fromStdString(table.rows[r][c].text));
        }
    }
    cursor.movePosition(QTextCursor::End);
    if (shown_rows < table.rows.size()) {
        cursor.insertBlock();
        cursor.insertText(rows_left_out_note(table.rows.size()));
    }
}

}  // namespace

std::string report_title(const Report& report) {
    return report.caption + "  " + report.date.toString(Qt::ISODate).toStdString();
}

std::string report_html(const Report& report) {
    const QString title = escaped(report_title(report));
    std::string html = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" + title.toStdString() +
                       "</title>\n<style>body{font-family:sans-serif}table{border-collapse:collapse;margin-bottom:1em}"
                       "td,th{border:1px solid #888;padding:2px 6px}</style>\n</head>\n<body>\n<h1>" +
                       title.toStdString() + "</h1>\n";
    for (const Table& table : report.tables) {
        if (!table.name.empty()) html += "<h2>" + escaped(table.name).toStdString() + "</h2>\n";
        html += html_table(table);
    }
    if (const QByteArray svg = inline_svg(report.chart_svg); !svg.isEmpty()) {
        html += "<h2>" + chart_heading().toStdString() + "</h2>\n<div>\n" + svg.toStdString() + "\n</div>\n";
    }
    return html + "</body>\n</html>\n";
}

std::unique_ptr<QTextDocument> report_document(const Report& report) {
    auto document = std::make_unique<QTextDocument>();
    SvgTextObject::install(*document);
    QTextCursor cursor(document.get());
    // One edit block: the layout runs once at its end, not after every cell.
    cursor.beginEditBlock();
    QTextCharFormat title;
    title.setFontPointSize(16);
    title.setFontWeight(QFont::Bold);
    QTextCharFormat heading;
    heading.setFontPointSize(12);
    heading.setFontWeight(QFont::Bold);
    QTextCharFormat plain;
    cursor.insertText(QString::fromStdString(report_title(report)), title);
    for (const Table& table : report.tables) {
        cursor.insertBlock();
        if (!table.name.empty()) cursor.insertText(QString::fromStdString(table.name), heading);
        cursor.setCharFormat(plain);
        add_table(cursor, table);
    }
    if (!report.chart_svg.isEmpty()) {
        cursor.insertBlock();
        QTextCharFormat picture;
        picture.setObjectType(SvgTextObject::type);
        picture.setProperty(QTextFormat::UserProperty + SvgTextObject::svg_data, report.chart_svg);
        picture.setProperty(QTextFormat::UserProperty + SvgTextObject::heading, chart_heading());
        cursor.insertText(QString(QChar::ObjectReplacementCharacter), picture);
    }
    cursor.endEditBlock();
    return document;
}

void print_report(const Report& report, QPagedPaintDevice& device) {
    const std::unique_ptr<QTextDocument> document = report_document(report);
    document->print(&device);
}

bool write_report_pdf(const Report& report, QIODevice& device) {
    QPdfWriter pdf(&device);
    pdf.setTitle(QString::fromStdString(report_title(report)));
    pdf.setCreator(QStringLiteral("greylab"));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    print_report(report, pdf);
    return true;
}

}  // namespace grey
