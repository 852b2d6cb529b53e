#include "baseline.h"

#include <charconv>
#include <cmath>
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

void run_baseline(benchmark::State& state, const std::string& lines, std::size_t values_to_format) {
    for (auto _ : state) {
        std::vector<double> values;
        values.reserve(values_to_format);
        const char* p = lines.data();
        const char* end = p + lines.size();
        while (p < end) {
            double value = 0;
            const auto result = std::from_chars(p, end, value);
            values.push_back(value);
            p = result.ptr;
            while (p < end && (*p == '\r' || *p == '\n')) ++p;
        }
        std::string out;
        out.reserve(values_to_format * 24);
        char buffer[32];
        for (std::size_t i = 0; i < values_to_format; ++i) {
            const auto stop = std::to_chars(buffer, buffer + sizeof(buffer), values[i % values.size()]).ptr;
            out.append(buffer, stop);
            out += "\r\n";
        }
        benchmark::DoNotOptimize(out.data());
    }
}

}  // namespace grey::bench
