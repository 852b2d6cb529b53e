#pragma once
#include <string>

#include "decision/decision_run_dialogue.h"
#include "shell/chart_panel.h"
#include "shell/controls.h"
#include "shell/data_exchange.h"
#include "shell/window_instance.h"

namespace grey {

// dmbjc: single-objective situation decision on typed effect samples.
class DmbjcWindow : public WindowInstance, public DataExchange {
    Q_OBJECT
public:
    explicit DmbjcWindow(WindowContext& context);
    bool same_kept_state(const WindowInstance& twin) const override;

    // A data file's block fills the samples box as rows; the texts leave as tables.
    DataBoxes data_boxes() override { return {DataBoxes::Fill::rows, {Text1}, 1}; }
    // The next count questions (on coming back to the window) offer the file's sizes.
    void data_imported(const ImportedSize& size) override;
    std::vector<Table> result_tables() override;
    ChartPanel* result_chart() override { return Chart; }

    void decide();

protected:
    void create_controls(QWidget* form) override;
    void activate() override;

private:
    void show_optimal_situations(const std::string& text);
    // The synthetic measures of a decided run, each event's best countermeasure marked.
    void draw_chart(const DecisionTables& tables);

    // State for the whole run.
    DecisionState state_;
    OfferedDecisionCounts offered_;

    // Controls of the open form.
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr, *Frame4 = nullptr;
    MultiLineBox *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr;
    QPushButton* Command2 = nullptr;
    ChartPanel* Chart = nullptr;  // the synthetic measures as bars, each event's best countermeasure marked
};

}  // namespace grey
