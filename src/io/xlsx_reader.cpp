#include "io/xlsx_reader.h"

#include <QFile>
#include <QXmlStreamReader>
#include <memory>
#include <new>
#include <optional>
#include <zip.h>

namespace grey {
namespace {

struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ZipCloser>;

Archive open_archive(const std::string& path, ReadProblem& problem) {
    if (!QFile::exists(QString::fromStdString(path))) {
        problem = ReadProblem::cannot_open;
        return nullptr;
    }
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (!archive) {
        problem = error == ZIP_ER_OPEN || error == ZIP_ER_READ || error == ZIP_ER_NOENT ? ReadProblem::cannot_open
                                                                                         : ReadProblem::not_workbook;
        QFile file(QString::fromStdString(path));
        if (file.open(QIODevice::ReadOnly) && file.size() == 0) problem = ReadProblem::empty;
    }
    return Archive(archive);
}

// The bytes of one part of the archive; none when it is missing or unreadable.
std::optional<QByteArray> read_part(zip_t* archive, const std::string& name) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive, name.c_str(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) return std::nullopt;
    zip_file_t* file = zip_fopen(archive, name.c_str(), 0);
    if (!file) return std::nullopt;
    QByteArray bytes;
    bytes.resize(static_cast<qsizetype>(stat.size));
    const zip_int64_t got = zip_fread(file, bytes.data(), stat.size);
    zip_fclose(file);
    if (got < 0 || static_cast<zip_uint64_t>(got) != stat.size) return std::nullopt;
    return bytes;
}

struct SheetEntry {
    std::string name;
    std::string part;  // the path of its XML in the archive
};

// The sheets of workbook.xml with the parts its relationships name.
std::vector<SheetEntry> sheet_entries(zip_t* archive) {
    std::vector<SheetEntry> sheets;
    const auto workbook = read_part(archive, "xl/workbook.xml");
    const auto relations = read_part(archive, "xl/_rels/workbook.xml.rels");
    if (!workbook || !relations) return sheets;
    std::vector<std::pair<QString, QString>> targets;  // relationship id, target
    QXmlStreamReader rels(*relations);
    while (!rels.atEnd()) {
        rels.readNext();
        if (rels.isStartElement() && rels.name() == QLatin1String("Relationship")) {
            targets.emplace_back(rels.attributes().value("Id").toString(), rels.attributes().value("Target").toString());
        }
    }
    if (rels.hasError()) return {};
    QXmlStreamReader book(*workbook);
    while (!book.atEnd()) {
        book.readNext();
        if (!book.isStartElement() || book.name() != QLatin1String("sheet")) continue;
        QString id;
        for (const auto& attribute : book.attributes()) {
            if (attribute.name() == QLatin1String("id")) id = attribute.value().toString();  // r:id
        }
        for (const auto& [relation, target] : targets) {
            if (relation != id) continue;
            QString part = target.startsWith('/') ? target.mid(1) : QStringLiteral("xl/") + target;
            sheets.push_back({book.attributes().value("name").toString().toStdString(), part.toStdString()});
        }
    }
    if (book.hasError()) return {};
    return sheets;
}

// The text of an <si> or <is> element: its <t> texts, phonetic runs left out.
QString string_item(QXmlStreamReader& xml) {
    QString text;
    const QString end = xml.name().toString();
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == end) break;
        if (xml.isStartElement() && xml.name() == QLatin1String("rPh")) xml.skipCurrentElement();
        else if (xml.isStartElement() && xml.name() == QLatin1String("t")) text += xml.readElementText();
    }
    return text;
}

std::vector<std::string> shared_strings(zip_t* archive) {
    std::vector<std::string> strings;
    const auto part = read_part(archive, "xl/sharedStrings.xml");
    if (!part) return strings;
    QXmlStreamReader xml(*part);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("si")) strings.push_back(string_item(xml).toStdString());
    }
    return strings;
}

// The 0-based column of a cell reference such as "BC12"; none when it has no letters.
std::optional<std::size_t> reference_column(QStringView reference) {
    std::size_t column = 0;
    qsizetype i = 0;
    for (; i < reference.size() && reference[i].isLetter(); ++i) {
        column = column * 26 + static_cast<std::size_t>(reference[i].toUpper().unicode() - 'A' + 1);
        if (column > 1u << 20) return std::nullopt;
    }
    if (i == 0) return std::nullopt;
    return column - 1;
}

std::optional<std::size_t> reference_row(QStringView reference) {
    qsizetype i = 0;
    while (i < reference.size() && reference[i].isLetter()) ++i;
    bool ok = false;
    const qulonglong row = reference.mid(i).toULongLong(&ok);
    if (!ok || row == 0 || row > 1u << 24) return std::nullopt;
    return static_cast<std::size_t>(row - 1);
}

// Reads one <c> element's shown value.
std::string cell_value(QXmlStreamReader& xml, const std::vector<std::string>& strings) {
    const QString type = xml.attributes().value("t").toString();
    std::string value;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("c")) break;
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("v")) {
            const QString v = xml.readElementText();
            if (type == QLatin1String("s")) {
                bool ok = false;
                const qulonglong index = v.toULongLong(&ok);
                value = ok && index < strings.size() ? strings[index] : std::string();
            } else if (type == QLatin1String("b")) {
                value = v.trimmed() == QLatin1String("1") ? "TRUE" : "FALSE";
            } else {
                value = v.toStdString();
            }
        } else if (xml.name() == QLatin1String("is")) {
            value = string_item(xml).toStdString();
        } else {
            xml.skipCurrentElement();  // the formula itself, extensions
        }
    }
    return value;
}

}  // namespace

XlsxSheets xlsx_sheet_names(const std::string& path) {
    XlsxSheets result;
    Archive archive = open_archive(path, result.problem);
    if (!archive) return result;
    for (const SheetEntry& sheet : sheet_entries(archive.get())) result.names.push_back(sheet.name);
    if (result.names.empty()) result.problem = ReadProblem::not_workbook;
    return result;
}

XlsxRead read_xlsx_sheet(const std::string& path, std::size_t sheet, const ReadProgress& progress) {
    XlsxRead result;
    Archive archive = open_archive(path, result.problem);
    if (!archive) return result;
    try {
        const std::vector<SheetEntry> sheets = sheet_entries(archive.get());
        if (sheet >= sheets.size()) return XlsxRead{{}, ReadProblem::not_workbook};
        const auto part = read_part(archive.get(), sheets[sheet].part);
        if (!part) return XlsxRead{{}, ReadProblem::not_workbook};
        const std::vector<std::string> strings = shared_strings(archive.get());
        const auto total = static_cast<std::uint64_t>(part->size());
        QXmlStreamReader xml(*part);
        std::size_t rows_done = 0, column = 0;
        bool in_row = false;
        std::uint64_t next_report = 1 << 20;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isEndElement() && xml.name() == QLatin1String("row")) {
                result.grid.end_row();
                ++rows_done;
                in_row = false;
                if (progress && static_cast<std::uint64_t>(xml.characterOffset()) >= next_report) {
                    next_report = static_cast<std::uint64_t>(xml.characterOffset()) + (1 << 20);
                    if (!progress(std::min<std::uint64_t>(next_report, total), total)) return XlsxRead{{}, ReadProblem::cancelled};
                }
                continue;
            }
            if (!xml.isStartElement()) continue;
            if (xml.name() == QLatin1String("row")) {
                // Rows the file leaves out are empty rows.
                const auto at = reference_row(xml.attributes().value("r"));
                while (at && rows_done < *at) {
                    result.grid.end_row();
                    ++rows_done;
                }
                in_row = true;
                column = 0;
            } else if (xml.name() == QLatin1String("c") && in_row) {
                const auto at = reference_column(xml.attributes().value("r"));
                while (at && column < *at) {
                    result.grid.add_cell("");
                    ++column;
                }
                result.grid.add_cell(cell_value(xml, strings));
                ++column;
            } else if (xml.name() == QLatin1String("mergeCells")) {
                xml.skipCurrentElement();
            }
        }
        if (xml.hasError()) return XlsxRead{{}, ReadProblem::not_workbook};
        if (progress) progress(total, total);
    } catch (const std::bad_alloc&) {
        return XlsxRead{{}, ReadProblem::cannot_open};
    }
    return result;
}

}  // namespace grey
