#include "shell/series_dialogue.h"

#include <new>

#include "shell/series_reader.h"
#include "shell/val_number.h"
#include "shell/whole_count.h"

namespace grey {
namespace {

constexpr const char* gm_instruction = "注意：请在原始序列框中输入原始数据序列，输入时一个数据一行，且以回车结束";
constexpr const char* gm_count_question = "请输入原始数据个数：";
constexpr const char* gm_minimum_message = "应用GM系列预测模型必须有4个以上的数据！";
constexpr const char* buffer_instruction = "请在原始序列框中输入原始数据，一行一个数据，每行以回车结束！";
constexpr const char* buffer_count_question = "请输入原始序列的数据个数：";

// Refuses a count that no storage can be sized for; true when the count is usable.
bool accept_count(SeriesState& state, Dialogs& dialogs) {
    const CountProblem problem = count_problem(state.n);
    if (problem != CountProblem::none) {
        dialogs.show_message(count_problem_message(problem));
        state.n = 0;
        return false;
    }
    return true;
}

// Creates the storage for n entries, all empty; refuses when memory runs out.
bool create_storage(SeriesState& state, Dialogs& dialogs) {
    try {
        state.x.assign(count_size(state.n) + 1, 0.0);
        return true;
    } catch (const std::bad_alloc&) {
        dialogs.show_message(count_problem_message(CountProblem::too_large));
        state.n = 0;
        return false;
    }
}

void gm_count_prompt(SeriesState& state, Dialogs& dialogs, const std::function<void()>& focus_data_box) {
    dialogs.show_message(gm_instruction);
    state.n = val_number(dialogs.ask_text(gm_count_question, "5"));
    if (state.n == 0) return;
    if (state.n < 4) {
        dialogs.show_message(gm_minimum_message);
        state.n = 0;
        return;
    }
    if (!accept_count(state, dialogs) || !create_storage(state, dialogs)) return;
    focus_data_box();
}

void verhulst_count_question(SeriesState& state, Dialogs& dialogs) {
    state.n = val_number(dialogs.ask_text(gm_count_question, "5"));
    if (state.n == 0) {
        state.x = empty_series(0);
        return;
    }
    if (accept_count(state, dialogs)) create_storage(state, dialogs);
}

void verhulst_count_prompt(CountPromptCall call, SeriesState& state, Dialogs& dialogs,
                           const std::function<void()>& focus_data_box) {
    if (call == CountPromptCall::activate) {
        dialogs.show_message(gm_instruction);
        verhulst_count_question(state, dialogs);
        focus_data_box();
        return;
    }
    if (state.n == 0) verhulst_count_question(state, dialogs);
    if (state.n != 0) focus_data_box();
}

void buffer_count_prompt(CountPromptCall call, SeriesState& state, Dialogs& dialogs,
                         const std::function<void()>& focus_data_box) {
    state.n = val_number(dialogs.ask_text(buffer_count_question));
    if (state.n == 0 || !accept_count(state, dialogs) || !create_storage(state, dialogs)) return;
    if (call == CountPromptCall::activate) {
        dialogs.show_message(buffer_instruction);
        focus_data_box();
    }
}

}  // namespace

void series_count_prompt(SeriesWindow window, CountPromptCall call, SeriesState& state, Dialogs& dialogs,
                         const std::function<void()>& focus_data_box) {
    switch (window) {
    case SeriesWindow::m_gm11:
    case SeriesWindow::m_dgm: gm_count_prompt(state, dialogs, focus_data_box); break;
    case SeriesWindow::m_verhulst: verhulst_count_prompt(call, state, dialogs, focus_data_box); break;
    case SeriesWindow::m_buffer: buffer_count_prompt(call, state, dialogs, focus_data_box); break;
    }
}

void series_reader(SeriesWindow window, SeriesState& state, std::string_view box_text, Dialogs& dialogs,
                   const std::function<void()>& focus_data_box) {
    if (state.n == 0) {
        if (window == SeriesWindow::m_buffer) {
            state.n = val_number(dialogs.ask_text(buffer_count_question));
            if (state.n != 0) accept_count(state, dialogs);
        } else {
            series_count_prompt(window, CountPromptCall::reset_or_reader, state, dialogs, focus_data_box);
        }
    }
    if (window == SeriesWindow::m_buffer) {
        if (state.n == 0 || !create_storage(state, dialogs)) return;
    }
    const bool stop_at_zero = window == SeriesWindow::m_gm11 || window == SeriesWindow::m_dgm;
    read_series_lines(box_text, state.n, state.x, stop_at_zero);
}

}  // namespace grey
