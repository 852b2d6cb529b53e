#pragma once
#include <cstddef>

#include "generation/generation_operators.h"

namespace grey {

// One run of an operator as a generation window makes it.
struct GeneratedSeries {
    Series y;
    bool stopped = false;            // the weakening run was stopped; y is empty
    bool direction_refused = false;  // mean generation with d neither 0 nor 1: y(1) unset (0)
};

GeneratedSeries generate_series(GenerationOperator op, const Series& x, std::size_t n,
                                MeanGenerationParameters mean = {}, WorkWatch* watch = nullptr);

// The multi-data window rounds to 6 decimals as it computes, all but the copies and
// the differences: every y(i) of weakening and accumulating generation, y(1 .. n - 1)
// of strengthening, y(2 .. n) of mean generation, nothing of inverse accumulating.
void round_as_computed(GenerationOperator op, Series& y, std::size_t n);

// False when a sum went beyond the range of a double (an infinity or an undefined value).
bool within_range(const Series& y, std::size_t n);

}  // namespace grey
