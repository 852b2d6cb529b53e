#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/dialogs.h"
#include "core/series.h"

namespace grey {

// The accepted count n (0: no count given) and the storage x(1..n).
struct SeriesState {
    std::size_t n = 0;
    Series x;
    std::string offered_count;  // a data file's count, offered by the count question instead of the default
    friend bool operator==(const SeriesState&, const SeriesState&) = default;
};

// How the count prompt was reached: by the window's Activate, or by its reset button
// or the reader finding no count.
enum class CountPromptCall { activate, reset_or_reader };

// A count below `value` is refused with `message`.
struct CountMinimum {
    double value;
    std::string_view message;
};

// How a window that reads a series typed one value per line asks for it; each such
// window defines its own rules beside itself, its texts marked QT_TRANSLATE_NOOP("Series", ...).
struct SeriesRules {
    // When the instruction on typing the data is shown.
    enum class InstructionAt { every_question, question_on_activate, after_count_on_activate };
    // When the data box takes the focus.
    enum class FocusAt { once_counted, once_counted_on_activate, activate_or_once_counted };

    std::string_view instruction;
    InstructionAt instruction_at;
    std::string_view count_question;
    std::string_view default_count;  // the count question's pre-filled answer
    std::optional<CountMinimum> minimum;
    FocusAt focus_at;
    bool storage_at_every_reading;  // fresh storage before each reading, beside the one made with the count
    bool stop_at_zero;              // the reading stops after storing a value 0
    // The most memory the window's result takes a value, its storage included (0: not
    // asked); a count whose result could not fit is refused at the count question.
    std::uint64_t result_bytes_per_value = 0;
};

// Tells the user how to type the data, asks for the count and creates the storage,
// by the window's rules. focus_data_box puts the focus in the window's data box.
void series_count_prompt(const SeriesRules& rules, CountPromptCall call, SeriesState& state, Dialogs& dialogs,
                         const std::function<void()>& focus_data_box);

// Fills x(1..) from the data box's text; asks for the count first when n is 0.
void series_reader(const SeriesRules& rules, SeriesState& state, std::string_view box_text, Dialogs& dialogs,
                   const std::function<void()>& focus_data_box);

}  // namespace grey
