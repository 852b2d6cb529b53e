#pragma once
#include "generation/generation_operators.h"
#include "generation/windows/generation_tables.h"
#include "generation/windows/generation_texts.h"
#include "generation/m_buffer_series_rules.h"
#include "core/series_dialogue.h"
#include "shell/chart_panel.h"
#include "shell/controls.h"
#include "shell/data_exchange.h"
#include "shell/window_instance.h"

namespace grey {

// m_buffer: the generation operators on a series of any length typed one value per line.
class MBufferWindow : public WindowInstance, public DataExchange {
    Q_OBJECT
public:
    explicit MBufferWindow(WindowContext& context);
    bool same_kept_state(const WindowInstance& twin) const override;

    // A data file's column fills Text1; its count is offered by the next count question.
    DataBoxes data_boxes() override { return {DataBoxes::Fill::series, {Text1}, 1}; }
    void data_imported(const ImportedSize& size) override;
    std::vector<Table> result_tables() override;
    ChartPanel* result_chart() override { return Chart; }

    // The Click of an option button: read Text1, generate with `op`, show in Text2.
    void generate(GenerationOperator op);

protected:
    void create_controls(QWidget* form) override;
    void load() override;
    void activate() override;

private:
    void focus_data_box() { set_focus(Text1); }
    // Reads Text1 into the series and shows the reading's notice; false when cancelled.
    bool read_series();

    // State for the whole run.
    SeriesState series_;
    std::optional<GenerationShown> shown_;  // what Text2 shows, for the exports

    // Controls of the open form.
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr;
    MultiLineBox *Text1 = nullptr, *Text2 = nullptr;
    OperatorOptions options_{};
    ChartPanel* Chart = nullptr;  // the original and the generated series
};

}  // namespace grey
