#pragma once
#include <string>

#include "io/read_progress.h"

namespace grey {

// The whole content of a file, read in pieces so that progress can be told and the
// reading cancelled. problem is cannot_open when the file is missing, vanished or
// unreadable.
struct FileBytes {
    std::string bytes;
    ReadProblem problem = ReadProblem::none;
};
FileBytes read_file_bytes(const std::string& path, const ReadProgress& progress, std::uint64_t& total);

}  // namespace grey
