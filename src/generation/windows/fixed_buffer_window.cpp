#include "generation/windows/fixed_buffer_window.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "generation/generated_series.h"
#include "generation/mean_generation_dialogue.h"
#include "core/display_round.h"
#include "core/number_text.h"
#include "core/reading_notice.h"
#include "core/translated.h"
#include "core/val_number.h"
#include "shell/notice_text.h"

namespace grey {

FixedBufferWindow::FixedBufferWindow(WindowContext& context, FixedBufferLayout layout)
    : WindowInstance(context, layout.name), layout_(layout) {}

void FixedBufferWindow::create_controls(QWidget* form) {
    form->setWindowTitle(window_text(layout_.caption));
    inputs_.clear();
    outputs_.clear();

    // Every box starts with its design-time text, its own name; Load empties them.
    Frame1 = make_frame(form, "Frame1", generation_text::original_frame);
    auto* input_row = new QHBoxLayout(Frame1);
    Frame3 = make_frame(form, "Frame3", generation_text::generated_frame);
    auto* output_row = new QHBoxLayout(Frame3);
    for (std::size_t i = 0; i < layout_.size; ++i) {
        inputs_.push_back(new TextBox(Frame1, layout_.inputs[i], layout_.inputs[i]));
        input_row->addWidget(inputs_.back());
        outputs_.push_back(new TextBox(Frame3, layout_.outputs[i], layout_.outputs[i]));
        output_row->addWidget(outputs_.back());
    }

    Frame2 = make_frame(form, "Frame2", generation_text::operator_frame);
    options_ = make_operator_options(Frame2, layout_.mean_caption);

    auto* beside = new QHBoxLayout(form);
    auto* layout = new QVBoxLayout;
    beside->addLayout(layout);
    layout->addWidget(Frame1);
    layout->addWidget(Frame2);
    layout->addWidget(Frame3);
    Chart = new ChartPanel(form, "Chart", dialogs());
    beside->addWidget(Chart, 1);

    for (std::size_t i = 0; i + 1 < inputs_.size(); ++i) enter_moves_focus(inputs_[i], inputs_[i + 1]);
    inputs_.front()->set_spreadsheet_paste([this](const std::vector<std::string>& values) {
        for (std::size_t i = 0; i < values.size() && i < inputs_.size(); ++i) inputs_[i]->set_box_text(values[i]);
    });
    for (std::size_t k = 0; k < options_.size(); ++k) {
        const GenerationOperator op = generation_text::operator_options[k].op;
        on_click(options_[k], [this, op] { generate(op); });
    }
}

void FixedBufferWindow::load() {
    shown_.reset();
    for (TextBox* box : inputs_) box->set_box_text("");
    for (TextBox* box : outputs_) box->set_box_text("");
}

void FixedBufferWindow::generate(GenerationOperator op) {
    const std::size_t n = layout_.size;
    Series x = empty_series(n);
    std::vector<std::string> typed;
    for (std::size_t i = 1; i <= n; ++i) {
        typed.push_back(inputs_[i - 1]->box_text());
        x[i] = val_number(typed.back());
    }
    show_notice(notice_text(values_reading_notice(typed), NoticeUnit::datum));

    MeanGenerationParameters mean;
    if (op == GenerationOperator::mean) mean = mean_generation_dialogue(dialogs());

    const GeneratedSeries run = generate_series(op, x, n, mean);
    if (run.direction_refused) dialogs().show_message(translated("MeanGeneration", mean_direction_question));
    if (!within_range(run.y, n)) return dialogs().show_message(window_message(generation_text::beyond_range));
    Series shown_y = empty_series(n);
    for (std::size_t i = 1; i <= n; ++i) {
        shown_y[i] = round6(run.y[i]);
        outputs_[i - 1]->set_box_text(number_text(shown_y[i]));
    }
    Chart->set_lines({chart_line(chart_name::actual, LineKind::actual, x, 1, n),
                      chart_line(chart_name::generated, LineKind::generated, run.y, 1, n)});
    shown_ = GenerationShown{x, shown_y, n, op};
}

DataBoxes FixedBufferWindow::data_boxes() {
    DataBoxes boxes{DataBoxes::Fill::values, {}, layout_.size};
    for (TextBox* box : inputs_) boxes.boxes.push_back(box);
    return boxes;
}

std::vector<Table> FixedBufferWindow::result_tables() {
    if (!shown_) return {};
    return generation_tables(*shown_);
}

bool FixedBufferWindow::same_kept_state(const WindowInstance& twin) const {
    const auto* other = dynamic_cast<const FixedBufferWindow*>(&twin);
    return other && other->shown_ == shown_;
}

}  // namespace grey
