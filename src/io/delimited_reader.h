#pragma once
#include <string>

#include "io/cell_grid.h"
#include "io/read_progress.h"
#include "io/text_encoding.h"

namespace grey {

// What separates the cells of a text file.
enum class Separator { comma, semicolon, tab, blanks };

// The kind of text file, by its extension: .csv (comma or semicolon) or .tsv/.txt
// (tabs or runs of blanks).
enum class DelimitedKind { csv, tab_or_blanks };

struct DelimitedRead {
    CellGrid grid;
    ReadProblem problem = ReadProblem::none;
    TextEncoding encoding = TextEncoding::utf8;
    Separator separator = Separator::comma;
};

// Cells of a text file by RFC 4180: a quoted cell may hold separators, line ends and
// doubled quotes; lines end with CR LF, LF or CR. Progress is told in bytes, first
// of reading, then of splitting (total twice the file's size).
DelimitedRead read_delimited_file(const std::string& path, DelimitedKind kind, const ReadProgress& progress = {});
DelimitedRead read_delimited_bytes(std::string bytes, DelimitedKind kind, const ReadProgress& progress = {});

}  // namespace grey
