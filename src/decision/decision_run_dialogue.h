#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "decision/situation_decision.h"
#include "shell/dialogs.h"

namespace grey {

// What the decision window keeps for the whole run of the program.
struct DecisionState {
    DecisionCounts counts;
    DecisionTables tables;
};

// Where a decision run writes its three result texts, each at its own step.
struct DecisionWriters {
    std::function<void(const std::string&)> consistent;
    std::function<void(const std::string&)> synthetic;
    std::function<void(const std::string&)> optimal;
};

// Asks n, m and s in turn (an answer of 0 to n or m ends the questions) and tells
// how to type the samples when s is not 0.
void decision_count_dialogue(DecisionCounts& counts, Dialogs& dialogs);

// One single-objective situation decision on the sample text: asks each objective's
// measure kind (and moderate value) as it computes it, then the weights. Writes the
// consistent text, then (weights accepted) the synthetic and the optimal texts; a
// refusal shows its message and leaves the texts not yet written as they were. True
// when all three texts were written; state.tables then hold the run's result.
bool situation_decision(DecisionState& state, std::string_view sample_text, Dialogs& dialogs,
                        const DecisionWriters& writers);

}  // namespace grey
