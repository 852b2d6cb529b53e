#pragma once
#include <array>
#include <string>
#include <cstddef>
#include <vector>

#include "relation/relational_degree.h"
#include "core/series.h"
#include "shell/chart_panel.h"
#include "shell/controls.h"
#include "shell/data_exchange.h"
#include "shell/window_instance.h"

namespace grey {

// What differs between four_relation, five_relation and six_relation.
struct FixedRelationLayout {
    const char* name;
    const char* caption;
    std::size_t N;
    std::array<const char*, 6> characteristic_boxes;  // x0(1..N), left to right
    std::array<const char*, 6> behaviour_boxes;       // x1(1..N), left to right
    std::array<const char*, 12> enter_chain;          // 2N boxes; Enter moves along them
    const char* synthetic_prefix;                     // of the synthetic degree's list item
};

// Adds four_relation, five_relation and six_relation (fixed_relation_windows.cpp).
class WindowCatalog;
void register_fixed_relation_windows(WindowCatalog& catalog);

// The absolute, relative and synthetic degrees of one behaviour sequence against a
// characteristic sequence of N typed values, each added to the window's history.
class FixedRelationWindow : public WindowInstance, public DataExchange {
    Q_OBJECT
public:
    FixedRelationWindow(WindowContext& context, FixedRelationLayout layout);
    bool same_kept_state(const WindowInstance& twin) const override;

    // A data file's two sequences (rows, or else columns) fill the two rows of boxes.
    DataBoxes data_boxes() override;
    // The sequences last read and the degrees of the history.
    std::vector<Table> result_tables() override;
    ChartPanel* result_chart() override { return Chart; }

    // The handlers, each one operation on the controls.
    void absolute();
    void relative();
    void synthetic();

protected:
    void create_controls(QWidget* form) override;
    void load() override;

private:
    // Reads both rows of boxes and tells in the notice what was not read whole.
    void read_boxes(Series& x0, Series& x1);
    // kind: 0 absolute, 1 relative, 2 synthetic (the chart's set of the degree).
    void show_degree(double degree, const char* prefix, std::size_t kind);
    void refuse(RelationRefusal refusal);
    // Reads the boxes, computes one degree, shows it or refuses, and frees the option.
    void show_pair_degree(DegreeResult (*degree_of)(Sequence, Sequence, std::size_t), const char* prefix,
                          QRadioButton* option, std::size_t kind);

    const FixedRelationLayout layout_;

    // Controls of the open form; boxes 1..N at index 1..N.
    std::array<TextBox*, 7> characteristic_{};
    std::array<TextBox*, 7> behaviour_{};
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr, *Frame4 = nullptr;
    QRadioButton *Option2 = nullptr, *Option3 = nullptr, *Option4 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr;
    ListBox* List1 = nullptr;
    ChartPanel* Chart = nullptr;  // the degrees of List1 as bars, one a row
    std::vector<double> history_;  // the degrees List1 shows, in its order
    std::vector<std::string> history_names_;  // the prefix of each
    std::vector<std::size_t> history_kinds_;  // the kind of each
    Series read_x0_, read_x1_;  // the sequences of the last reading
};

}  // namespace grey
