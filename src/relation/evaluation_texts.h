#pragma once
#include <string>
#include <vector>

#include "core/row_list.h"
#include "relation/evaluation.h"

namespace grey {

// The translation context of the evaluation's texts.
inline constexpr const char* evaluation_context = "m_evaluate";

// An evaluation as the window shows it: the table read (every alternative and criterion
// named, 方案i and 指标j where the text gave no name), its kinds, the weighting and the steps.
struct ShownEvaluation {
    EvaluationTable table;
    std::vector<Criterion> criteria;
    Weighting weighting = Weighting::entropy;
    Evaluation result;
    friend bool operator==(const ShownEvaluation&, const ShownEvaluation&) = default;
};

// Gives every alternative and criterion without a name its default name.
void name_the_unnamed(EvaluationTable& table);

// 效益, 成本 or 适中v.
std::string kind_text(const Criterion& criterion);

// A number as the results show it: number_text of display_round to 6 decimals.
std::string shown_number(double value);

// The columns of the lines of weights_text and of table_rows, tab-separated.
std::string weights_heading(Weighting weighting);
std::string table_heading();

// The notes under the weights: the criteria that cannot tell the alternatives apart, equal
// weights in place of the data's, TOPSIS closeness without spread.
std::vector<std::string> weight_notes(const ShownEvaluation& shown);

// Weights: a line per criterion (name, kind, weight, then e_j or σ_j and C_j), then a line per
// note (the criteria that cannot tell the alternatives apart, equal weights in place of the
// data's, TOPSIS closeness without spread).
std::string weights_text(const ShownEvaluation& shown);

// A line per alternative: its name, then the row of `matrix`, tab-separated.
std::string matrix_text(const ShownEvaluation& shown, const EvaluationMatrix& matrix);

// A row per alternative in input order: name, r⁺, r⁻, grey relational TOPSIS closeness,
// TOPSIS closeness and their three ranks, separated by one tab.
RowList table_rows(const ShownEvaluation& shown);

}  // namespace grey
