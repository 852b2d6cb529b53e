#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "prediction/fitted_series.h"
#include "prediction/model_outcome.h"
#include "prediction/prediction_model.h"
#include "core/row_list.h"
#include "core/series_block_reader.h"
#include "shell/chart_panel.h"
#include "shell/controls.h"
#include "shell/data_exchange.h"
#include "shell/search_curve_panel.h"
#include "shell/window_catalog.h"
#include "shell/window_instance.h"

namespace grey {

class BoxTextLoader;
struct WorkWatch;

// A fitted model as the window shows it.
struct ShownModel {
    std::vector<std::pair<std::string, double>> parameters;  // "a", value ...
    std::string details;                                     // further lines of the Parameters box
    std::string response;                                    // the formula after "时间响应函数"
    Series x;                                                // the characteristic series, 1-based
    std::size_t n = 0;
    FittedSeries fit;  // over n + steps, unrounded
    std::size_t steps = 0;
    bool level_ratio_check = false;
    std::optional<double> deviation_a;  // the a of the level-ratio deviation test, when it applies
    std::string forecast_note;          // where the factors' future values came from
    std::optional<SearchCurve> search;  // the curve of a searched parameter
    friend bool operator==(const ShownModel&, const ShownModel&) = default;
};

// The model, or the message that says why there is none (and whether it is about the
// parameter box).
struct ModelMessage {
    std::string text;
    bool about_parameter = false;
};
using ModelAnswer = std::variant<ShownModel, ModelMessage>;

// What the window reads from its controls before a fit, handed to the fit by value.
struct FitRequest {
    std::string typed_parameter;  // Text6 as typed
    bool search = false;          // the search button was pressed
};

// The one window of our prediction models: it shows any registered model from its
// description. The data typed or pasted as a block (one series a line), sizes from the
// data, strict errors by line and column, and the results of one fit: the parameters, the
// time response, the fit rows, the mean relative error, the forecasts, the model checks and
// the chart; a box and a search button for the model's parameter.
class RegisteredModelWindow : public WindowInstance, public DataExchange {
    Q_OBJECT
public:
    RegisteredModelWindow(WindowContext& context, const PredictionModel& model);

    void forecast();
    void reset();

    DataBoxes data_boxes() override;
    void data_imported(const ImportedSize& size) override;
    bool same_kept_state(const WindowInstance& twin) const override;
    std::vector<Table> result_tables() override;
    std::optional<std::vector<StreamedTable>> streamed_result_tables() override;
    ChartPanel* result_chart() override { return chart_; }
    std::optional<ModelEquation> model_equation() override;  // registered_model_equation.cpp

protected:
    void create_controls(QWidget* form) override;
    void load() override;

private:
    // The texts of a model as the boxes show them, made off the window.
    struct ShownTexts {
        std::string parameters, fit, checks;  // `fit` is emptied once the fit box's loader holds it
        RowList forecasts;
    };
    // The model fitted to the block and evaluated `steps` further. It runs off the window (a
    // long fit shows progress): it reads and writes no control, and raises no box.
    ModelAnswer fit_model(const SeriesBlock& block, std::size_t steps, const FitRequest& request) const;
    std::optional<ModelAnswer> series_data(const SeriesBlock& block, ModelData& data) const;
    std::optional<ModelAnswer> factor_data(const SeriesBlock& block, ModelData& data) const;
    std::string factor_note(const std::vector<std::size_t>& given, std::size_t steps) const;
    // The fit box's editor takes the fit rows through `fit_loader` while they are built, and
    // `fit` stays empty once it holds them; none once `watch` is stopped.
    static ShownTexts shown_texts(const ShownModel& model, BoxTextLoader& fit_loader, const WorkWatch& watch);
    std::vector<Table> result_tables_of(const ShownModel& model, std::optional<Table> checks) const;
    // The same with the data, the fit and the forecasts streamed from `model`, which must outlive them.
    std::vector<StreamedTable> streamed_tables_of(const ShownModel& model, std::optional<Table> checks) const;
    std::size_t result_rows() const;
    bool block_read(const SeriesBlockReading& reading);
    std::optional<std::size_t> read_steps();
    // 建模计算 (steps = 0), 预测, and the search button (search: the parameter of least mean
    // relative error, shown in its box, and its fit).
    void run(std::size_t steps, bool search);
    void show_model(ShownModel model, ShownTexts& texts, BoxTextLoader& fit_loader, const SeriesBlock& block);
    void clear_results();
    // The window's text in the interface language; %1, %2 ... replaced by the arguments.
    std::string text(const char* source, std::initializer_list<std::string_view> arguments = {}) const;
    // The message of a refusal: the model's own, else the one the models share.
    std::string refusal_message(ModelRefusal refusal) const;
    const ModelParameter* shown_parameter() const;

    const PredictionModel& model_;
    bool one_series_;
    std::optional<ShownModel> shown_;  // what the results show, for the tables
    SeriesBlock shown_block_;          // the data they were fitted to

    // The controls; their object names are the names scenarios and project files know.
    QGroupBox *data_frame_ = nullptr, *parameters_frame_ = nullptr, *fit_frame_ = nullptr, *errors_frame_ = nullptr,
              *forecasts_frame_ = nullptr, *checks_frame_ = nullptr;
    MultiLineBox *series_box_ = nullptr, *parameters_box_ = nullptr, *fit_box_ = nullptr, *checks_box_ = nullptr;
    TextBox* steps_box_ = nullptr;
    TextBox* parameter_box_ = nullptr;
    QPushButton *compute_button_ = nullptr, *forecast_button_ = nullptr, *reset_button_ = nullptr, *search_button_ = nullptr;
    QLabel *mean_error_label_ = nullptr, *response_label_ = nullptr, *note_label_ = nullptr, *steps_label_ = nullptr,
           *parameter_label_ = nullptr, *model_note_label_ = nullptr;
    ListBox* forecasts_list_ = nullptr;
    ChartPanel* chart_ = nullptr;
    SearchCurvePanel* curve_ = nullptr;  // of a model with a searchable parameter
    // The data and the value of the search the curve shows: a later fit of the same data at that
    // value (a forecast after the search) keeps it.
    std::optional<std::pair<SeriesBlock, double>> curve_of_;
};

// Every registered model that has a window of ours.
void register_registered_model_windows(WindowCatalog& catalog);

}  // namespace grey
