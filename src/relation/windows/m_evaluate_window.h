#pragma once
#include <optional>
#include <string>
#include <vector>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "relation/evaluation_settings.h"
#include "relation/evaluation_texts.h"
#include "shell/chart_panel.h"
#include "shell/tab_stop_label.h"
#include "shell/controls.h"
#include "shell/data_exchange.h"
#include "shell/window_instance.h"

namespace grey {

// m_evaluate: alternatives × criteria typed, pasted or opened; weights from the data (entropy,
// CRITIC), equal or typed; grey relational degrees to both ideals, the grey relational TOPSIS
// and the TOPSIS closeness with their ranks, and the charts of a score and of the weights.
class MEvaluateWindow : public WindowInstance, public DataExchange {
    Q_OBJECT
public:
    explicit MEvaluateWindow(WindowContext& context);
    bool same_kept_state(const WindowInstance& twin) const override;

    // 计算: reads the boxes and shows every step, or the one message that says what is wrong.
    void run();

    DataBoxes data_boxes() override { return {DataBoxes::Fill::named_rows, {Matrix}, 2}; }
    void data_imported(const ImportedSize& size) override;
    std::vector<grey::Table> result_tables() override;
    ChartPanel* result_chart() override { return Chart; }

protected:
    void create_controls(QWidget* form) override;
    void load() override;

private:
    Weighting chosen_weighting() const;
    // The message of what the reading found wrong, with the focus on the box at fault.
    void refuse_table(const TableError& error);
    void refuse_settings(const SettingsError& error, std::size_t criteria, QWidget* box);
    // Everything but the matrix boxes, which their loaders have filled.
    void show_results(ShownEvaluation shown, const std::string& weights, RowList rows);
    void draw_score_chart();
    void draw_weights_chart();
    void clear_results();

    std::optional<ShownEvaluation> shown_;  // what the results show

    QGroupBox *DataFrame = nullptr, *WeightingFrame = nullptr, *WeightsFrame = nullptr, *NormalisedFrame = nullptr,
              *CoefficientsFrame = nullptr, *TableFrame = nullptr, *ChartFrame = nullptr;
    MultiLineBox *Matrix = nullptr, *Weights = nullptr, *Normalised = nullptr, *Coefficients = nullptr;
    TextBox *Kinds = nullptr, *TypedWeights = nullptr, *Rho = nullptr;
    QRadioButton *Equal = nullptr, *Entropy = nullptr, *Critic = nullptr, *Typed = nullptr;
    QRadioButton *ChartDegree = nullptr, *ChartGreyTopsis = nullptr, *ChartTopsis = nullptr;
    QLabel *KindsLabel = nullptr, *RhoLabel = nullptr, *WeightsHeading = nullptr;
    TabStopLabel* TableHeading = nullptr;
    QPushButton* Run = nullptr;
    ListBox* Table = nullptr;
    ChartPanel *Chart = nullptr, *WeightsChart = nullptr;
};

}  // namespace grey
