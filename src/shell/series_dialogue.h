#pragma once
#include <functional>
#include <string_view>

#include "shell/dialogs.h"
#include "shell/series.h"

namespace grey {

// The four windows that read a series typed one value per line.
enum class SeriesWindow { m_gm11, m_dgm, m_verhulst, m_buffer };

// The count n as typed (0: no count given) and the storage x(1..whole_count(n)).
struct SeriesState {
    double n = 0;
    Series x;
};

// How the count prompt was reached: by the window's Activate, or by its reset button
// or the reader finding no count.
enum class CountPromptCall { activate, reset_or_reader };

// Tells the user how to type the data, asks for the count and creates the storage,
// by the rules of the window. focus_data_box puts the focus in the window's data box.
void series_count_prompt(SeriesWindow window, CountPromptCall call, SeriesState& state, Dialogs& dialogs,
                         const std::function<void()>& focus_data_box);

// Fills x(1..) from the data box's text; asks for the count first when n is 0.
void series_reader(SeriesWindow window, SeriesState& state, std::string_view box_text, Dialogs& dialogs,
                   const std::function<void()>& focus_data_box);

}  // namespace grey
