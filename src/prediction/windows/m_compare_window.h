#pragma once
#include <optional>
#include <string>
#include <vector>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "prediction/model_comparison.h"
#include "prediction/windows/comparison_table.h"
#include "shell/chart_panel.h"
#include "shell/controls.h"
#include "shell/data_exchange.h"
#include "shell/window_instance.h"

namespace grey {

// m_compare: every applicable registered model on the same series, scored on held-out
// points and rolling-origin forecasts, ranked, with the recommended model and why.
class MCompareWindow : public WindowInstance, public DataExchange {
    Q_OBJECT
public:
    explicit MCompareWindow(WindowContext& context);
    bool same_kept_state(const WindowInstance& twin) const override;

    // 比较: reads the boxes and compares the models.
    void run();
    // 平移后比较: the comparison on x(k) + c, shown as typed; again: back to the data as typed.
    void shift();

    DataBoxes data_boxes() override;
    std::vector<Table> result_tables() override;
    ChartPanel* result_chart() override { return Chart; }

protected:
    void create_controls(QWidget* form) override;
    void load() override;

private:
    std::string text(const char* source, std::initializer_list<std::string_view> arguments = {}) const;
    // The comparison of the data with these options off the window, or nothing when cancelled
    // (the results stay as they were) or refused (after its message).
    std::optional<ModelComparison> compared(const ModelData& data, const ComparisonOptions& options);
    void show_comparison(ModelComparison comparison);
    // The model of `row` (of shown_->rows) in the label, the forecasts and the chart.
    void show_model(std::size_t row, bool chosen);
    // The model named in ChosenModel, as chosen in the table (also when a project plays it again).
    void show_chosen_model();
    void show_chart();
    void clear_results();

    // What the results show: the data, the options asked for, and the comparison.
    ModelData data_;
    ComparisonOptions options_;
    std::optional<ModelComparison> shown_;
    std::optional<ModelComparison> unshifted_;  // while the shifted comparison is shown
    std::size_t model_shown_ = 0;
    std::vector<bool> charted_;  // by shown_->rows index

    QGroupBox *SeriesFrame = nullptr, *FactorsFrame = nullptr, *TableFrame = nullptr, *LevelRatioFrame = nullptr,
              *ForecastsFrame = nullptr;
    // The control Series (the member's name would hide the type).
    MultiLineBox *SeriesBox = nullptr, *Factors = nullptr, *LevelRatio = nullptr;
    TextBox *Holdout = nullptr, *Rolling = nullptr, *Horizon = nullptr;
    QLabel *HoldoutLabel = nullptr, *RollingLabel = nullptr, *HorizonLabel = nullptr, *Recommendation = nullptr;
    QPushButton *Run = nullptr, *Shift = nullptr;
    ComparisonTable* ModelTable = nullptr;  // its list box is the control Table
    ListBox* Forecasts = nullptr;
    QListWidget* ChartModels = nullptr;  // which models the chart shows
    // Hidden: the id of the model chosen in the table, an input so that the journal keeps the choice.
    QLineEdit* ChosenModel = nullptr;
    ChartPanel* Chart = nullptr;
};

}  // namespace grey
