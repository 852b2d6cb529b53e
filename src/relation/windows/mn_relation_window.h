#pragma once
#include <functional>

#include "relation/grey_relation.h"
#include "relation/mn_relation_dialogue.h"
#include "core/series.h"
#include "shell/chart_panel.h"
#include "shell/controls.h"
#include "shell/data_exchange.h"
#include "shell/window_instance.h"

namespace grey {

// mn_relation: the degrees of every typed row against the first, the characteristic
// sequence; the sizes are asked at every computation.
class MnRelationWindow : public WindowInstance, public DataExchange {
    Q_OBJECT
public:
    explicit MnRelationWindow(WindowContext& context);
    bool same_kept_state(const WindowInstance& twin) const override;

    // A data file's block fills Text1 as rows; its sizes are offered by the size questions.
    DataBoxes data_boxes() override { return {DataBoxes::Fill::rows, {Text1}, 2}; }
    void data_imported(const ImportedSize& size) override;
    // The matrix read and the result text.
    std::vector<Table> result_tables() override;
    ChartPanel* result_chart() override { return Chart; }

    // The handlers, each one operation on the controls and the state.
    void grey_degrees();
    void absolute_degrees();
    void relative_degrees();
    void synthetic_degrees();
    void reset();

protected:
    void create_controls(QWidget* form) override;
    void activate() override;

private:
    void show_notice();
    // Runs a computation; a matrix or text too large for memory is refused, not thrown.
    void guarded(const std::function<void()>& operation);
    void compute_grey_degrees();
    void compute_synthetic_degrees();
    // Asks the sizes, reads Text1 and runs `compute` on the matrix read, off the window;
    // then keeps the matrix in A_ and tells what the reading made of the text. False when
    // the operation ends here (at a question, or cancelled with every box as it was).
    bool read_matrix(const std::function<void(const Matrix&)>& compute = {});
    void refuse(RelationRefusal refusal);
    // Reads the matrix and shows one rounded degree of `measure` per factor row under its
    // heading (and as bars named chart_name), or the refusal.
    void show_row_degrees(const char* heading, const char* chart_name, const std::function<RowDegrees(const Matrix&)>& measure);
    // One bar per factor row (2..n) of the degrees shown.
    void draw_degrees(const char* name, const Series& degrees);

    // State for the whole run: the sizes and the matrix of the last computation.
    RelationMatrixSizes sizes_;
    Matrix A_;
    bool read_ = false;  // A_ is the matrix of the results shown

    // Controls of the open form.
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr;
    MultiLineBox *Text1 = nullptr, *Text2 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr, *Command5 = nullptr;
    ChartPanel* Chart = nullptr;  // the degree of each factor sequence as a bar
};

}  // namespace grey
