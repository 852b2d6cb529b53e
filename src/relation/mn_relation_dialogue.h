#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/dialogs.h"
#include "core/series.h"
#include "core/translatable.h"

namespace grey {

// The sizes of mn_relation's matrix as last answered, kept for the whole run: n rows
// (held as a 16-bit signed integer) of m values.
struct RelationMatrixSizes {
    short n = 0;
    double m = 0;
    // A data file's sizes, offered by the questions instead of an empty answer.
    std::string offered_rows, offered_columns;
    friend bool operator==(const RelationMatrixSizes&, const RelationMatrixSizes&) = default;
};

// What a computation on a matrix of these sizes takes in memory, its result shown.
std::uint64_t relation_bytes_needed(const RelationMatrixSizes& sizes);

// Asks the number of rows and then of columns; false when the operation ends here (an
// answer of 0, or a refused count or a matrix that would not fit in memory after its message).
bool ask_relation_sizes(RelationMatrixSizes& sizes, Dialogs& dialogs);

// The rows of text read into a matrix of the sizes answered.
Matrix read_relation_matrix(const RelationMatrixSizes& sizes, std::string_view text);

// Both: asks the sizes and reads the rows of text into A; false when the operation ends
// at the questions, and A is then as it was.
bool ask_relation_matrix(RelationMatrixSizes& sizes, std::string_view text, Matrix& A, Dialogs& dialogs);

// The refusal of a matrix that does not fit: too many values, or not enough memory.
inline constexpr const char* relation_matrix_too_large =
    QT_TRANSLATE_NOOP("Relation", "数据太多（组数与观测值个数之积最多10000000），请重新输入！");

}  // namespace grey
