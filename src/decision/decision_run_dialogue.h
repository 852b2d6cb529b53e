#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "decision/situation_decision.h"
#include "core/dialogs.h"
#include "core/step_runner.h"

namespace grey {

// What the decision window keeps for the whole run of the program.
struct DecisionState {
    DecisionCounts counts;
    DecisionTables tables;
    friend bool operator==(const DecisionState&, const DecisionState&) = default;
};

// Where a decision run writes its three result texts, each at its own step, and what
// else it needs from its window.
struct DecisionWriters {
    std::function<void(const std::string&)> consistent;
    std::function<void(const std::string&)> synthetic;
    std::function<void(const std::string&)> optimal;
    // Runs the long steps (reading, measures, texts); a cancelled step ends the run.
    StepRunner steps = run_step_in_place;
    // Told, inside the reading step, the rows and columns just read from the sample text.
    std::function<void(std::size_t rows, std::size_t columns)> samples_read = nullptr;
};

// What a run of these sizes takes in memory, its texts shown; a run that would not fit is
// refused with a message before its tables are made.
std::uint64_t decision_bytes_needed(const DecisionSizes& sizes);

// A data file's rows and columns, offered by the count questions: n as the rows (one
// objective), m as the columns, and s as the rows over the n answered when it divides them.
struct OfferedDecisionCounts {
    std::size_t rows = 0, columns = 0;
    friend bool operator==(const OfferedDecisionCounts&, const OfferedDecisionCounts&) = default;
};

// Asks n, m and s in turn (an answer of 0 to n or m ends the questions) and tells
// how to type the samples when s is not 0.
void decision_count_dialogue(DecisionCounts& counts, Dialogs& dialogs, const OfferedDecisionCounts& offered = {});

// Past this many objectives no one types every weight by hand: Cancel on a weight then
// ends the run, where it otherwise weighs 0.
inline constexpr std::size_t objective_weights_cancelled_as_zero = 100;

// One single-objective situation decision on the sample text: asks each objective's
// measure kind (and moderate value) as it computes it, then the weights. Writes the
// consistent text, then (weights accepted) the synthetic and the optimal texts; a
// refusal shows its message and leaves the texts not yet written as they were. True
// when all three texts were written; state.tables then hold the run's result.
bool situation_decision(DecisionState& state, std::string_view sample_text, Dialogs& dialogs,
                        const DecisionWriters& writers);

}  // namespace grey
