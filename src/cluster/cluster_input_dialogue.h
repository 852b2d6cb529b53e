#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "cluster/clustering.h"
#include "cluster/whitenization.h"
#include "core/dialogs.h"
#include "core/series.h"
#include "core/translatable.h"

namespace grey {

// Asks the numbers of objects, indicators and grey classes, then shows how to type the
// samples. A first or second answer of 0 or below ends the questions (the count is kept);
// a fractional, negative or too large count, or counts whose tables would not fit in
// memory, are refused with a message and leave no counts given.
// offered: a data file's numbers of objects and indicators, the questions' pre-filled answers.
struct OfferedClusterCounts {
    std::string objects, indicators;
    friend bool operator==(const OfferedClusterCounts&, const OfferedClusterCounts&) = default;
};
void ask_cluster_counts(ClusterCounts& counts, Dialogs& dialogs, const OfferedClusterCounts& offered = {});

// The kind and the four turning points of every indicator j = 1..m and class k = 1..s;
// nullopt when a four-values answer is empty, which abandons the run.
std::optional<WhitenizationTable> ask_whitenization_functions(std::size_t m, std::size_t s, Dialogs& dialogs);

// The weight eta(j) of every indicator j = 1..m; an empty or cancelled answer weighs 0.
// Past weights_cancelled_as_zero indicators no one types them all by hand, and Cancel
// ends the run instead (nullopt), so that it never takes a Cancel per indicator.
inline constexpr std::size_t weights_cancelled_as_zero = 100;
std::optional<Series> ask_indicator_weights(std::size_t m, Dialogs& dialogs);

// For every object and indicator the division points and the two extension values; each
// indicator's row keeps what was typed for the last object. nullopt when a division
// answer is empty, which abandons the run.
std::optional<std::vector<TriangleRow>> ask_division_points(std::size_t n, std::size_t m, Dialogs& dialogs);

// The refusal of counts whose tables would not fit in memory.
inline constexpr const char* tables_too_large_text = QT_TRANSLATE_NOOP("Cluster", "对象、指标和灰类个数太多，数据表过大，请重新输入！");

}  // namespace grey
