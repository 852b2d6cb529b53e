#pragma once
#include <QByteArray>
#include <QDate>
#include <memory>
#include <string>
#include <vector>

#include "io/table.h"

class QIODevice;
class QPagedPaintDevice;
class QTextDocument;

namespace grey {

// A window's report: its caption and the date as the title, its tables under their
// names, and its chart as an SVG picture (empty when it has none).
struct Report {
    std::string caption;
    QDate date;
    std::vector<Table> tables;
    QByteArray chart_svg;
};

std::string report_title(const Report& report);

// A standalone HTML page in UTF-8, the chart inline as SVG.
std::string report_html(const Report& report);

// The report as a document for paged output; the chart is drawn as vectors.
std::unique_ptr<QTextDocument> report_document(const Report& report);

// A PDF on A4 with the chart as vectors; false when it could not be written.
bool write_report_pdf(const Report& report, QIODevice& device);

// Prints on a printer (or any paged device) as set up by the caller.
void print_report(const Report& report, QPagedPaintDevice& device);

}  // namespace grey
