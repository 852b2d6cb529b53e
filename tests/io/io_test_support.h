#pragma once
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "io/cell_grid.h"

namespace grey::test {

using Rows = std::vector<std::vector<std::string>>;

inline Rows rows_of(const CellGrid& grid) {
    Rows rows(grid.rows());
    for (std::size_t r = 0; r < grid.rows(); ++r) {
        for (std::size_t c = 0; c < grid.cells_in_row(r); ++c) rows[r].emplace_back(grid.cell(r, c));
    }
    return rows;
}

// A folder removed after the test.
struct Folder {
    QTemporaryDir dir;
    std::string path(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }
};

void write_bytes(const std::string& path, const std::string& bytes);
std::string read_bytes(const std::string& path);

// The folder of the workbooks made by the independent writer (made once per run).
const std::string& xlsx_fixtures();

}  // namespace grey::test
