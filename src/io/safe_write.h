#pragma once
#include <functional>
#include <string>
#include <string_view>

class QIODevice;

namespace grey {

// Each writes the whole file or nothing: the data goes to a temporary file beside the
// target, which replaces the target only when everything was written. False when the
// folder cannot be written, the disk is full or the writer failed; the target is then
// as it was.
bool write_file_safely(const std::string& path, std::string_view bytes);
bool write_device_safely(const std::string& path, const std::function<bool(QIODevice&)>& write);
// For libraries that write a file by its name: write(temporary_path) makes the file.
bool write_named_file_safely(const std::string& path, const std::function<bool(const std::string&)>& write);

}  // namespace grey
