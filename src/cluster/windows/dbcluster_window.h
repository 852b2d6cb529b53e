#pragma once
#include <optional>

#include "cluster/clustering.h"
#include "cluster/cluster_input_dialogue.h"
#include "cluster/cluster_run_dialogue.h"
#include "shell/chart_panel.h"
#include "shell/controls.h"
#include "shell/data_exchange.h"
#include "shell/window_instance.h"

namespace grey {

// dbcluster: fixed-weight, variable-weight and triangular grey clustering of objects
// typed one per line, their indicators separated by commas.
class DbclusterWindow : public WindowInstance, public DataExchange {
    Q_OBJECT
public:
    explicit DbclusterWindow(WindowContext& context);
    bool same_kept_state(const WindowInstance& twin) const override;

    // A data file's block fills the samples box as rows; the texts leave as tables.
    DataBoxes data_boxes() override { return {DataBoxes::Fill::rows, {Text1}, 1}; }
    // The next count questions (on coming back to the window) offer the file's sizes.
    void data_imported(const ImportedSize& size) override;
    std::vector<Table> result_tables() override;
    ChartPanel* result_chart() override { return Chart; }

    // The handlers of the three buttons.
    void fixed_weight();
    void variable_weight();
    void triangular();

protected:
    void create_controls(QWidget* form) override;
    void load() override;
    void activate() override;

private:
    // Runs one method on the samples typed; tells what the reading made of them, and writes
    // the coefficient and conclusion texts when it completes.
    using ClusterMethod = std::function<std::optional<ClusterResult>(const std::string& samples, const ClusterRunSteps& steps)>;
    void run(const ClusterMethod& method);

    // State for the whole run: the counts as typed.
    ClusterCounts counts_;
    OfferedClusterCounts offered_;

    // Controls of the open form.
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr, *Frame4 = nullptr;
    MultiLineBox *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr;
    ChartPanel* Chart = nullptr;  // the coefficients as bars, the class of each object marked
};

}  // namespace grey
