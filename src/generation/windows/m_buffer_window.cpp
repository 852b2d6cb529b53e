#include "generation/windows/m_buffer_window.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <new>
#include <utility>

#include "generation/generated_lines.h"
#include "generation/generation_memory.h"
#include "generation/generated_series.h"
#include "generation/mean_generation_dialogue.h"
#include "core/memory_budget.h"
#include "core/reading_notice.h"
#include "core/series_reader.h"
#include "core/translated.h"
#include "shell/box_text_loader.h"
#include "shell/notice_text.h"
#include "shell/work_progress.h"

namespace grey {
namespace {

namespace text {
constexpr const char* caption = QT_TRANSLATE_NOOP("Windows", "多数据序列生成");
}  // namespace text

}  // namespace

MBufferWindow::MBufferWindow(WindowContext& context) : WindowInstance(context, "m_buffer") {}

void MBufferWindow::create_controls(QWidget* form) {
    form->setWindowTitle(window_text(text::caption));

    Frame1 = make_frame(form, "Frame1", generation_text::original_frame);
    Text1 = new MultiLineBox(Frame1, "Text1");
    (new QVBoxLayout(Frame1))->addWidget(Text1);

    Frame2 = make_frame(form, "Frame2", generation_text::operator_frame);
    options_ = make_operator_options(Frame2, generation_text::operator_options[2].caption);

    Frame3 = make_frame(form, "Frame3", generation_text::generated_frame);
    Text2 = new MultiLineBox(Frame3, "Text2");
    Text1->set_spreadsheet_paste(MultiLineBox::SpreadsheetPaste::series);
    (new QVBoxLayout(Frame3))->addWidget(Text2);

    auto* layout = new QHBoxLayout(form);
    layout->addWidget(Frame1, 2);
    layout->addWidget(Frame2, 1);
    layout->addWidget(Frame3, 2);
    Chart = new ChartPanel(form, "Chart", dialogs());
    layout->addWidget(Chart, 4);
    form->resize(1100, 420);

    for (std::size_t k = 0; k < options_.size(); ++k) {
        const GenerationOperator op = generation_text::operator_options[k].op;
        on_click(options_[k], [this, op] { generate(op); });
    }
}

void MBufferWindow::load() {
    Text1->set_box_text("");
    for (QRadioButton* option : options_) clear_option(option);
}

void MBufferWindow::activate() {
    series_count_prompt(m_buffer_series_rules, CountPromptCall::activate, series_, dialogs(),
                        [this] { focus_data_box(); });
}

// The count is asked on the window; Text1 is parsed with its notice off it, with progress once
// that takes a while. Cancel leaves the series and the notice as they were.
bool MBufferWindow::read_series() {
    static_assert(m_buffer_series_rules.storage_at_every_reading, "every reading fills fresh storage");
    const bool stop_at_zero = m_buffer_series_rules.stop_at_zero;
    const std::string typed = Text1->box_text();
    if (series_.n == 0) {
        series_count_prompt(m_buffer_series_rules, CountPromptCall::reset_or_reader, series_, dialogs(), [this] { focus_data_box(); });
    }
    const std::size_t n = series_.n;
    Series x;
    bool storage_failed = false;
    std::string notice;
    WorkWatch watch;
    const bool finished = run_with_progress(form(), watch, [&] {
        ReadingNotice noticed;  // none without a reading
        if (n > 0) {
            try {
                x.assign(n + 1, 0.0);
                noticed = read_series_lines_noticed(typed, n, x, stop_at_zero);
            } catch (const std::bad_alloc&) {
                storage_failed = true;
                noticed = {};
            }
        }
        notice = notice_text(noticed, NoticeUnit::line);
    });
    if (!finished) return false;
    if (storage_failed) {
        dialogs().show_message(not_enough_memory_message((n + 1) * sizeof(double)));
        series_.n = 0;
    } else if (n > 0) {
        series_.x = std::move(x);
    }
    show_notice(notice);
    return true;
}

void MBufferWindow::generate(GenerationOperator op) {
    if (!read_series() || series_.n == 0) return;
    const std::size_t n = series_.n;

    MeanGenerationParameters mean;
    if (op == GenerationOperator::mean) mean = mean_generation_dialogue(dialogs());

    if (const std::uint64_t needed = generation_build_bytes(n); !fits_in_memory(needed)) {
        return dialogs().show_message(not_enough_memory_message(needed));
    }
    GeneratedSeries run;
    WorkWatch watch;
    const std::uint64_t work = op == GenerationOperator::weakening ? weakening_terms(n) : n;
    std::string lines;
    std::uint64_t show_bytes = 0;
    // The editor takes Text2's new text in on the worker too; the window only swaps it in.
    BoxTextLoader loader(Text2);
    try {
        bool in_range = false;
        // The series and its text are built off the window; the boxes change only afterwards.
        const bool finished = run_with_progress(
            form(), watch, work,
            [&] {
                run = generate_series(op, series_.x, n, mean, &watch);
                if (run.stopped || !within_range(run.y, n)) return;
                in_range = true;
                round_as_computed(op, run.y, n);
                // Text2's editor takes the lines piece by piece while later ones are still
                // being built, once their estimated size fits; the same memory check as for
                // the whole text is made on their actual size, and where the lines did not
                // go into the editor, they are built whole as before.
                std::uint64_t estimate = 0, taken = 0;
                const PieceTaker taker{[&](std::size_t bytes) {
                                           estimate = bytes;
                                           if (!watch.stopped() && fits_in_memory(generation_show_bytes(n, bytes))) loader.expect(bytes);
                                       },
                                       [&](std::string_view piece) {
                                           taken += piece.size();
                                           return !watch.stopped() && loader.add(piece);
                                       }};
                if (generated_lines_in_pieces(run.y, n, taker) && loader.loaded()) {
                    show_bytes = generation_show_bytes(n, taken);
                    if (taken <= estimate || fits_in_memory(show_bytes)) return;
                }
                if (watch.stopped()) return;
                loader.drop();
                lines = generated_lines_text(run.y, n);
                show_bytes = generation_show_bytes(n, lines.size());
                if (watch.stopped() || !fits_in_memory(show_bytes)) return;
                if (loader.load(lines)) std::string().swap(lines);
            },
            window_text(generation_text::working));
        if (!finished || run.stopped) return;  // cancelled: Text2 stays as it was
        if (run.direction_refused) dialogs().show_message(translated("MeanGeneration", mean_direction_question));
        if (!in_range) return dialogs().show_message(window_message(generation_text::beyond_range));
    } catch (const std::bad_alloc&) {
        return dialogs().show_message(not_enough_memory_message(generation_build_bytes(n)));
    }
    if (!loader.loaded() && !fits_in_memory(show_bytes)) return dialogs().show_message(not_enough_memory_message(show_bytes));
    loader.take_or_set(lines);
    lines = std::string();
    Chart->set_lines({chart_line(chart_name::actual, LineKind::actual, series_.x, 1, n),
                      chart_line(chart_name::generated, LineKind::generated, run.y, 1, n)});
    shown_ = GenerationShown{series_.x, std::move(run.y), n, op};
}

void MBufferWindow::data_imported(const ImportedSize& size) {
    series_.n = 0;
    series_.offered_count = std::to_string(size.rows);
    show_notice("");
}

std::vector<Table> MBufferWindow::result_tables() {
    if (!shown_) return {};
    return generation_tables(*shown_);
}

bool MBufferWindow::same_kept_state(const WindowInstance& twin) const {
    const auto* other = dynamic_cast<const MBufferWindow*>(&twin);
    return other && other->series_ == series_ && other->shown_ == shown_;
}

}  // namespace grey
