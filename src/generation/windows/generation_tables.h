#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "generation/generation_operators.h"
#include "io/table.h"
#include "core/series.h"

namespace grey {

// What a generation window shows of its last generation, kept for its exports.
struct GenerationShown {
    Series x, y;  // the data read and the generated series as shown (1..n)
    std::size_t n = 0;
    GenerationOperator op = GenerationOperator::accumulating;
    friend bool operator==(const GenerationShown&, const GenerationShown&) = default;
};

// The tables of a generation: k with the datum and the generated value; the operator.
std::vector<Table> generation_tables(const GenerationShown& shown);

}  // namespace grey
