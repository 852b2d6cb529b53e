#pragma once
#include <optional>

#include "prediction/gm11.h"
#include "prediction/multi_data_series_rules.h"
#include "shell/series_dialogue.h"
#include "shell/windows/chart_panel.h"
#include "shell/windows/controls.h"
#include "shell/windows/model_window.h"

namespace grey {

// m_gm11: GM(1,1) on a series of any length typed one value per line.
class MGm11Window : public ModelWindow {
    Q_OBJECT
public:
    explicit MGm11Window(WindowContext& context);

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
    void clear_results();

    // State for the whole run.
    SeriesState series_;
    std::optional<Gm11Parameters> parameters_;
    Gm11Fit fit_;
    double first_forecast_ = 0;  // empty (0) until the first forecast run

    // Controls of the open form.
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr, *Frame4 = nullptr, *Frame5 = nullptr;
    MultiLineBox *Text4 = nullptr, *Text3 = nullptr;
    TextBox *Text1 = nullptr, *Text2 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr;
    QLabel *Label2 = nullptr, *Label3 = nullptr;
    ListBox* List3 = nullptr;
    ChartPanel* Chart = nullptr;  // the series, the simulated values and the forecasts
};

}  // namespace grey
