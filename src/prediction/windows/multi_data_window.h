#pragma once
#include <array>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "shell/series_dialogue.h"
#include "shell/windows/chart_panel.h"
#include "shell/windows/controls.h"
#include "shell/windows/model_window.h"

namespace grey {

// The texts and names by which m_gm11, m_dgm and m_verhulst differ.
struct MultiDataTexts {
    const char* caption;
    const char* series_box;  // the name of the box the series is typed in
    // The fit's rows: in a multi-line box (named "Text3"), or in a list ("List2").
    enum class FitShown { text_box, list } fit_shown;
    const char* errors_frame;
    const char* forecasts_frame;
    struct Button {
        int number;  // of its name, Command1 .. Command4
        const char* caption;
    };
    // Command1 computes, Command2 runs the metabolism, Command3 forecasts, Command4
    // resets; created in this order, always laid out as 1, 3, 2, 4.
    std::array<Button, 4> buttons;
    const SeriesRules& series_rules;
    bool load_clears_series;  // Load empties the series box too
};

// The form of a window that models a series of any length typed one value per line: the
// series at the left, the parameters, the fit and the errors in the middle, the forecasts
// and the chart at the right, the four buttons below. The window keeps its own compute,
// forecast and metabolism; reset, Load, Activate and the count prompt are shared.
class MultiDataWindow : public ModelWindow {
    Q_OBJECT
public:
    MultiDataWindow(WindowContext& context, QString name, const MultiDataTexts& texts);

    virtual void compute() = 0;
    virtual void forecast() = 0;
    virtual void metabolism() = 0;
    void reset();

protected:
    void create_controls(QWidget* form) override;
    void load() override;
    void activate() override;

    // Reads the series box into series_, asking for the count when none is given.
    void read_series();
    // Empties everything the last compute and forecast wrote.
    void clear_results();

    // State for the whole run.
    SeriesState series_;
    double first_forecast_ = 0;  // empty (0) until a forecast

    // Controls of the open form.
    MultiLineBox* series_box_ = nullptr;
    TextBox *a_box_ = nullptr, *b_box_ = nullptr;  // Text1, Text2
    MultiLineBox* fit_text_ = nullptr;             // one of these two holds the fit
    ListBox* fit_list_ = nullptr;
    QLabel *mean_error_label_ = nullptr, *response_label_ = nullptr;  // Label2, Label3
    ListBox* forecast_list_ = nullptr;                                  // List3
    QPushButton *compute_button_ = nullptr, *metabolism_button_ = nullptr, *forecast_button_ = nullptr,
                *reset_button_ = nullptr;
    ChartPanel* chart_ = nullptr;  // the series, the simulated values and the forecasts

private:
    void count_prompt(CountPromptCall call);
    void focus_series_box() { set_focus(series_box_); }

    const MultiDataTexts& texts_;
};

}  // namespace grey
