#include "io/xlsx_writer.h"

#include <QDir>
#include <xlsxwriter.h>

#include "io/data_block.h"
#include "io/safe_write.h"
#include "io/sheet_name.h"

namespace grey {
namespace {

bool write_workbook(const std::string& file, const std::string& caption, const std::vector<Table>& tables) {
    const std::string temporary_folder = QDir::tempPath().toStdString();
    lxw_workbook_options options{};
    options.tmpdir = const_cast<char*>(temporary_folder.c_str());
    options.constant_memory = LXW_TRUE;
    lxw_workbook* workbook = workbook_new_opt(file.c_str(), &options);
    if (!workbook) return false;
    const std::string name = sheet_name(caption);
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, name.c_str());
    lxw_format* bold = workbook_add_format(workbook);
    format_set_bold(bold);
    bool written = sheet != nullptr;
    lxw_row_t row = 0;
    for (std::size_t t = 0; written && t < tables.size(); ++t) {
        if (t > 0) ++row;
        const Table& table = tables[t];
        if (!table.headers.empty()) {
            for (std::size_t c = 0; c < table.headers.size(); ++c) {
                written = written && worksheet_write_string(sheet, row, static_cast<lxw_col_t>(c), table.headers[c].c_str(), bold) == LXW_NO_ERROR;
            }
            ++row;
        }
        for (const auto& cells : table.rows) {
            for (std::size_t c = 0; c < cells.size(); ++c) {
                const TableCell& cell = cells[c];
                const auto column = static_cast<lxw_col_t>(c);
                if (cell.text.empty()) continue;
                const auto value = cell.number ? cell_number(cell.text) : std::nullopt;
                const lxw_error error = value ? worksheet_write_number(sheet, row, column, *value, nullptr)
                                              : worksheet_write_string(sheet, row, column, cell.text.c_str(), nullptr);
                written = written && error == LXW_NO_ERROR;
            }
            ++row;
        }
    }
    const lxw_error closed = workbook_close(workbook);
    return written && closed == LXW_NO_ERROR;
}

}  // namespace

bool write_xlsx(const std::string& path, const std::string& caption, const std::vector<Table>& tables,
                const std::function<bool()>& keep_going) {
    return write_named_file_safely(path, [&](const std::string& file) {
        return write_workbook(file, caption, tables) && (!keep_going || keep_going());
    });
}

}  // namespace grey
