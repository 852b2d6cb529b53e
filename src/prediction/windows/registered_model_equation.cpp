// The equations of a registered model's window, for its reports and LaTeX exports.
#include "core/translated.h"
#include "prediction/model_equation.h"
#include "prediction/windows/prediction_tables.h"
#include "prediction/windows/registered_model_window.h"

namespace grey {

std::optional<ModelEquation> RegisteredModelWindow::model_equation() {
    if (!shown_) return std::nullopt;
    if (auto known = prediction_equation(model_.equation, shown_->parameters, shown_->response)) return known;
    // A model without a written form of its own: its name and its time response, each piece
    // between full-width commas a formula or a note.
    ModelEquation equation{translated("PredictionModel", model_.name), {}, {}};
    const std::string response = response_formula(shown_->response);
    const std::string_view separator = "，";
    std::size_t start = 0;
    while (start <= response.size()) {
        const std::size_t end = std::min(response.find(separator, start), response.size());
        const std::string piece = response.substr(start, end - start);
        if (!piece.empty()) {
            if (piece.find('=') != std::string::npos) equation.lines.push_back({formula_latex(piece), piece});
            else equation.notes.push_back(piece);
        }
        start = end + separator.size();
    }
    return equation;
}

}  // namespace grey
