#pragma once
#include <map>
#include <string>

#include "io/project_file.h"

namespace grey {

// A bundled sample data set (docs/sample-files.md): published example data, the window that
// takes it, the inputs it fills and the button that computes it.
struct SampleData {
    std::string title_chinese;
    std::string title_english;
    std::string source;   // the publication the data come from
    std::string about_chinese;  // what the example is and what the window shows of it
    std::string about_english;
    std::string window;   // as the menus and scenarios know it: "m_compare"
    ControlStates inputs;
    std::string compute;  // the button clicked once the inputs are filled; "" for none
    friend bool operator==(const SampleData&, const SampleData&) = default;
};

struct SampleReading {
    SampleData sample;
    std::string refusal;  // why the file is not a sample; "" when it was read
    friend bool operator==(const SampleReading&, const SampleReading&) = default;
};

// The largest sample file that is read: samples are a few lines of data.
inline constexpr std::uint64_t largest_sample_file = std::uint64_t{1} << 20;

SampleReading read_sample_json(const std::string& bytes);
SampleReading read_sample_file(const std::string& path);

}  // namespace grey
