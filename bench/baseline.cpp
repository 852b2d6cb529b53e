#include "baseline.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <memory>
#include <vector>

namespace grey::bench {

std::string series_box_text(std::size_t n) {
    std::string text;
    text.reserve(n * 14);
    char buffer[32];
    for (std::size_t k = 1; k <= n; ++k) {
        // A gently growing series with six decimals, like measured data.
        const double value = 100.0 * std::exp(0.000001 * static_cast<double>(k)) + static_cast<double>(k % 7) * 0.125;
        const auto end = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed, 6).ptr;
        text.append(buffer, end);
        text += "\r\n";
    }
    return text;
}

namespace {

std::vector<double> parsed(std::string_view lines) {
    std::vector<double> values;
    values.reserve(lines.size() / 8 + 1);
    const char* p = lines.data();
    const char* end = p + lines.size();
    while (p < end) {
        double value = 0;
        p = std::from_chars(p, end, value).ptr;
        values.push_back(value);
        while (p < end && (*p == '\r' || *p == '\n' || *p == ',')) ++p;
    }
    return values;
}

// Values with six decimals, as rounded results are, for floors that read nothing.
const std::vector<double>& sample_values() {
    static const std::vector<double> values = [] { return parsed(series_box_text(4096)); }();
    return values;
}

}  // namespace

std::size_t floor_once(const FloorWork& work) {
    const std::vector<double> read = parsed(work.lines);
    const std::vector<double>& source = read.empty() ? sample_values() : read;
    const std::size_t size = work.whole_numbers * 12 + work.values * 26;
    const std::unique_ptr<char[]> out(new char[size]);  // one buffer, as large as the text can be
    char* p = out.get();
    char* const end = p + size;
    for (std::size_t i = 0; i < work.whole_numbers; ++i) {
        p = std::to_chars(p, end, i + 2).ptr;
        *p++ = '\t';
    }
    for (std::size_t i = 0, j = 0; i < work.values; ++i) {
        p = std::to_chars(p, end, source[j]).ptr;
        *p++ = '\n';
        if (++j == source.size()) j = 0;
    }
    benchmark::DoNotOptimize(out.get());
    return static_cast<std::size_t>(p - out.get()) + read.size();
}

void run_floor(benchmark::State& state, const FloorWork& work) {
    for (auto _ : state) benchmark::DoNotOptimize(floor_once(work));
}

double peak_memory_mib() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == "VmHWM:") {
            double kib = 0;
            status >> kib;
            return kib / 1024.0;
        }
    }
    return 0;
}

void reset_peak_memory() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
}

}  // namespace grey::bench
