#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "prediction/prediction_model.h"
#include "prediction/windows/prediction_tables.h"
#include "core/row_list.h"
#include "core/series_dialogue.h"
#include "core/work_watch.h"
#include "shell/box_text_loader.h"
#include "shell/chart_panel.h"
#include "shell/controls.h"
#include "shell/data_exchange.h"
#include "shell/window_instance.h"

namespace grey {

// The texts and names by which m_gm11, m_dgm and m_verhulst differ (multi_data_texts.h).
struct MultiDataTexts {
    // The fit's rows: in a multi-line box (named "Text3"), or in a list ("List2").
    enum class FitShown { text_box, list };
    struct Form {
        const char* caption;
        const char* series_box;  // the name of the box the series is typed in
        FitShown fit_shown;
        const SeriesRules& series_rules;
        bool load_clears_series;  // Load empties the series box too
    } form;
    struct Frames {
        const char* errors;
        const char* forecasts;
    } frames;
    struct Button {
        int number;  // of its name, Command1 .. Command4
        const char* caption;
    };
    // Command1 computes, Command2 runs the metabolism, Command3 forecasts, Command4
    // resets; created in this order, always laid out as 1, 3, 2, 4.
    std::array<Button, 4> buttons;
    // A datum the model cannot take, a singular estimate, a = 0, and a forecast (or,
    // where the model cannot take a 0, a metabolism) without a model.
    struct Messages {
        const char* zero_data;
        const char* singular;
        const char* zero_a;
        const char* model_first;
    } messages;
    // Refusals of some models only: too few data for the model, a fit or a forecast
    // beyond the range of a double, a response whose shown constants are all 0.
    struct Refusals {
        const char* too_few = nullptr;
        const char* fit_overflow = nullptr;
        const char* forecast_overflow = nullptr;
        const char* response_unshown = nullptr;  // a response text that would divide by 0
    } refusals;
};

// The form of a window that models a series of any length typed one value per line: the
// series at the left, the parameters, the fit and the errors in the middle, the forecasts
// and the chart at the right, the four buttons below. Each model computes and forecasts
// in its own way; reading the series, showing the results, reset, Load, Activate and the
// count prompt are shared.
class MultiDataWindow : public WindowInstance, public DataExchange {
    Q_OBJECT
public:
    // `model` is the registered model the window fits; admissible tells whether the model can
    // take the data x(1..n).
    MultiDataWindow(WindowContext& context, QString name, const PredictionModel& model, const MultiDataTexts& texts,
                    bool (*admissible)(const Series& x, std::size_t n));

    void compute();
    // Asks the steps and shows the forecasts that forecast_values gives.
    void forecast();
    // By default the metabolism of the models that cannot take a 0.
    virtual void metabolism();
    void reset();

    // A data file's column fills the series box; its count is offered by the next count question.
    DataBoxes data_boxes() override;
    void data_imported(const ImportedSize& size) override;
    bool same_kept_state(const WindowInstance& twin) const override;
    // The series with the fit, the parameters, the forecasts and the checks shown.
    std::vector<Table> result_tables() override;
    std::optional<std::vector<StreamedTable>> streamed_result_tables() override;
    ChartPanel* result_chart() override { return chart_; }
    std::optional<ModelEquation> model_equation() override;

protected:
    struct Parameters {
        double a;
        double b;
        friend bool operator==(const Parameters&, const Parameters&) = default;
    };

    void create_controls(QWidget* form) override;
    void load() override;
    void activate() override;

    // What the model made of the n data read (n > 0), ready to show. It is made off the
    // window (a long computation shows progress), so it raises no box and touches no control:
    // the window shows it, or its refusal, once it is made.
    struct ShownFit {
        std::string text;  // the fit's rows for Text3 (emptied once its loader holds them), or none
        RowList rows;
        std::string checks;
        PredictionShown shown;  // the series, the fit and its mean relative error as shown
        std::vector<ChartPoints> chart;  // the points of the chart's lines for chart_columns_, when made
    };
    struct ModelOutcome {
        std::string refusal;                  // the message that ends the computation; none when empty
        std::optional<Parameters> written;    // a and b shown in Text1 and Text2, before a refusal too
        std::optional<Parameters> kept;       // the model that forecasts continue, once a and b are written
        std::string response;                 // Label3
        std::optional<double> first_forecast;
        std::optional<ShownFit> fit;
        bool focus_forecast = false;
    };
    static ModelOutcome refused(std::string message) {
        ModelOutcome outcome;
        outcome.refusal = std::move(message);
        return outcome;
    }
    // `fit_loader`, where there is one, takes the fit's rows for Text3 (shown_fit).
    virtual ModelOutcome fit_model(const Series& x, std::size_t n, const WorkWatch& watch, BoxTextLoader* fit_loader) const = 0;
    // The values v(1..N) of the kept parameters, where v(n+1..N) are the forecasts, or the
    // window's message when they cannot be shown. It runs off the window (a long forecast
    // shows progress), so it raises no box itself.
    struct Forecast {
        std::optional<Series> values;
        const char* refusal = nullptr;
    };
    virtual Forecast forecast_values(std::size_t n, std::size_t N) const = 0;

    // A message of the texts (or a text made elsewhere), in the interface language.
    void refuse(const std::string& message) { dialogs().show_message(window_message(message)); }
    void show_parameters(double a, double b);
    // The fit's rows, its mean relative error and the model checks of what they show, made
    // off the window for the parameters `written`; gm11_a, the fitted a of a GM(1,1), adds the
    // level-ratio checks. The fit's series are kept in what is shown, not copied.
    ShownFit shown_fit(const Series& x, std::size_t n, Parameters written, Series simulated, Series residual,
                       Series relative_error, double mean_relative_error, const WorkWatch& watch, BoxTextLoader* fit_loader,
                       std::optional<double> gm11_a = std::nullopt) const;
    // The series after a metabolism in its box, and nothing of the old model.
    void show_shifted_series();
    // Empties everything the last compute and forecast wrote.
    void clear_results();

    const PredictionModel& model_;  // its estimate, and the form of its equation in documents
    const MultiDataTexts& texts_;
    // State for the whole run.
    SeriesState series_;
    std::optional<Parameters> parameters_;  // of the model shown; forecasts continue it
    double first_forecast_ = 0;             // empty (0) until one is made
    // What the fit and forecast boxes show, kept for the exports while it is shown.
    std::optional<PredictionShown> shown_;
    Parameters parameters_shown_{0, 0};  // those in Text1 and Text2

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
    MultiLineBox* checks_box_ = nullptr;  // Checks

private:
    // What a computation made off the window: the series read and the model's outcome.
    struct Computation {
        Series x;
        bool storage_failed = false;
        std::string notice;
        bool admissible = true;
        std::optional<ModelOutcome> outcome;
    };
    Computation computation(std::string_view typed, std::size_t n, const WorkWatch& watch, BoxTextLoader* fit_loader) const;
    void show_outcome(ModelOutcome& outcome, BoxTextLoader* fit_loader);
    void show_fit(ShownFit& fit, BoxTextLoader* fit_loader);

    bool (*admissible_)(const Series& x, std::size_t n);
    // While a compute runs: the columns of the chart, for which its points are made off the window.
    std::size_t chart_columns_ = 0;
    void count_prompt(CountPromptCall call);
    void focus_series_box() { set_focus(series_box_); }
};

// Each adds its window; defined in m_gm11_window.cpp, m_dgm_window.cpp and m_verhulst_window.cpp.
class WindowCatalog;
void register_m_gm11_window(WindowCatalog& catalog);
void register_m_dgm_window(WindowCatalog& catalog);
void register_m_verhulst_window(WindowCatalog& catalog);

}  // namespace grey
