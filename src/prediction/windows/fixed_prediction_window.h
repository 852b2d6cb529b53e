#pragma once
// The fixed-size prediction windows (four, five or six data boxes) of every model are
// this one class. A window is one FixedPredictionConfig: its names, captions, messages,
// the order of its zero-a test and a FixedPredictionModel, the model's own steps.
//
// To add a model: write a file of tables (like fixed_dgm_windows.cpp) with a
// FixedPredictionModel (the registered model it is, admission test, estimate of a and b,
// and the step that turns the accepted a and b into the response text and the fitted
// values) and one config per window; define its register_fixed_<model>_windows there and
// call it from register_prediction_windows. The class itself needs no change.
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "prediction/prediction_model.h"
#include "prediction/windows/prediction_tables.h"
#include "core/series.h"
#include "shell/chart_panel.h"
#include "shell/controls.h"
#include "shell/data_exchange.h"
#include "shell/window_instance.h"

namespace grey {

class WindowCatalog;

struct FittedParameters {
    double a;
    double b;
};

// What the window shows once a and b have passed the zero-a test; 1-based series.
struct FixedPredictionResults {
    std::string response_text;
    Series simulated;       // k = 2..N+5; N+1..N+5 are the forecasts
    Series residual;        // k = 2..N
    Series relative_error;  // k = 2..N, in percent
    double mean_relative_error = 0;
};

struct FixedPredictionModel {
    // The registered model these windows fit on four to six data: the form of its equation.
    const PredictionModel* registered = nullptr;
    std::function<bool(const Series& x, std::size_t N)> admissible;
    // False when the sums of the least-squares equations leave the range of a double.
    std::function<bool(const Series& x, std::size_t N)> equations_in_range;
    // No value when the normal equations are singular.
    std::function<std::optional<FittedParameters>(const Series& x, std::size_t N)> estimate;
    // No value when a number of the response text cannot be shown (not finite); the window
    // tests the fitted values itself.
    std::function<std::optional<FixedPredictionResults>(double a, double b, const Series& x, std::size_t N)> results;
    // GM(1,1): the checks begin with the level-ratio test and its deviation for the fitted a.
    bool level_ratio_checks = false;
};

enum class ZeroATest { exact, rounded };  // a = 0, or a rounded to 6 decimals = 0
enum class ParameterOrder {
    boxes_then_test,  // a and b are written, then the zero-a test may refuse
    test_then_boxes,  // the zero-a test refuses with nothing written
};

struct FixedPredictionTexts {
    const char* caption;
    const char* frame2;  // holds the a, b and b/a boxes
    const char* frame4;  // mean relative error and time response
    const char* frame5;  // the five forecasts
    const char* singular;
    const char* zero_a;
};

// Control names; the data boxes are always Text1..TextN and the row labels show 2..N.
struct FixedPredictionControls {
    const char* a_box;
    const char* b_box;
    const char* ratio_box;
    std::vector<const char*> row_labels;  // k = 2..N
    std::vector<const char*> simulated_labels;
    std::vector<const char*> residual_labels;
    std::vector<const char*> relative_error_labels;
    const char* mean_label;
    const char* response_label;
    std::array<const char*, 5> forecast_boxes;  // k = N+1..N+5; the first feeds metabolism
};

struct FixedPredictionConfig {
    const char* name;  // the window's name, as the menu knows it
    std::size_t N;
    FixedPredictionTexts texts;
    FixedPredictionControls controls;
    ZeroATest zero_a_test;
    ParameterOrder order;
    bool round_parameters = false;  // a and b replaced by R6(a), R6(b) before any use
    WindowFrame frame = {};
    bool fixed_border = false;
    FixedPredictionModel model;
};

class FixedPredictionWindow : public WindowInstance, public DataExchange {
    Q_OBJECT
public:
    FixedPredictionWindow(WindowContext& context, FixedPredictionConfig config);
    bool same_kept_state(const WindowInstance& twin) const override;

    void compute();
    void metabolism();

    // A data file's N values fill the data boxes in order.
    DataBoxes data_boxes() override;
    std::vector<Table> result_tables() override;
    ChartPanel* result_chart() override { return Chart; }
    std::optional<ModelEquation> model_equation() override;

protected:
    void create_controls(QWidget* form) override;
    void load() override;

private:
    void write_parameters(double a, double b);
    void clear_outputs();

    void spread_pasted(const std::vector<std::string>& values);

    FixedPredictionConfig config_;
    std::optional<PredictionShown> shown_;  // what the labels and boxes show, for the exports

    // Controls of the open form, by role; their names come from the config.
    std::vector<TextBox*> data_boxes_;
    TextBox *a_box_ = nullptr, *b_box_ = nullptr, *ratio_box_ = nullptr;
    std::vector<QLabel*> simulated_labels_, residual_labels_, relative_error_labels_;
    QLabel *mean_label_ = nullptr, *response_label_ = nullptr;
    std::array<TextBox*, 5> forecast_boxes_ = {};
    QPushButton *Command1 = nullptr, *Command2 = nullptr;
    ChartPanel* Chart = nullptr;  // the series, the simulated values and the five forecasts
    MultiLineBox* Checks = nullptr;
};

// The tables of each model, in their own files.
void register_fixed_gm11_windows(WindowCatalog& catalog);
void register_fixed_dgm_windows(WindowCatalog& catalog);
void register_fixed_verhulst_windows(WindowCatalog& catalog);

}  // namespace grey
