#pragma once
#include <optional>
#include <string_view>

#include "cluster/clustering.h"
#include "shell/dialogs.h"

namespace grey {

// What a complete clustering run gives the window to show.
struct ClusterResult {
    Coefficients coefficients;
    ClassDecision classes;
};

// Each run reads the samples from sample_text (one object per line) and asks what it
// needs through dialogs. nullopt when the run does nothing (no counts) or is abandoned;
// then nothing shown may change.

// Fixed weights: typed functions and typed indicator weights.
std::optional<ClusterResult> fixed_weight_clustering(const ClusterCounts& counts, std::string_view sample_text, Dialogs& dialogs);

// Variable weights: typed functions, weights from their critical values.
std::optional<ClusterResult> variable_weight_clustering(const ClusterCounts& counts, std::string_view sample_text, Dialogs& dialogs);

// End-point triangular functions from typed division points, three grey classes only;
// asks the counts first while no indicator count is given, and the class count again
// when it is not 3.
std::optional<ClusterResult> triangular_clustering(ClusterCounts& counts, std::string_view sample_text, Dialogs& dialogs);

}  // namespace grey
