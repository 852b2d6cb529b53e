#pragma once
#include <optional>

#include "prediction/verhulst.h"
#include "prediction/multi_data_series_rules.h"
#include "shell/series_dialogue.h"
#include "shell/windows/chart_panel.h"
#include "shell/windows/controls.h"
#include "shell/windows/model_window.h"

namespace grey {

// m_verhulst: the grey Verhulst model on a series of any length typed one value per line.
class MVerhulstWindow : public ModelWindow {
    Q_OBJECT
public:
    explicit MVerhulstWindow(WindowContext& context);

    // The handlers, each one operation on the controls and the state.
    void compute();
    void forecast();
    void metabolism();
    void reset();

protected:
    void create_controls(QWidget* form) override;
    void load() override;
    void activate() override;

private:
    void count_prompt(CountPromptCall call);
    void clear_model_texts();

    // State for the whole run.
    SeriesState series_;
    std::optional<VerhulstParameters> parameters_;  // of the last model that was shown
    double first_forecast_ = 0;                     // v(n+1); empty (0) until a compute

    // Controls of the open form.
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr, *Frame4 = nullptr, *Frame5 = nullptr;
    MultiLineBox* Text3 = nullptr;
    TextBox *Text1 = nullptr, *Text2 = nullptr;
    ListBox *List2 = nullptr, *List3 = nullptr;
    ChartPanel* Chart = nullptr;  // the series, the simulated values and the forecasts
    QLabel *Label2 = nullptr, *Label3 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr;
};

}  // namespace grey
