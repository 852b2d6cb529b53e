#pragma once
#include <array>
#include <optional>
#include <cstddef>
#include <vector>

#include "generation/generation_operators.h"
#include "generation/windows/generation_tables.h"
#include "generation/windows/generation_texts.h"
#include "shell/chart_panel.h"
#include "shell/controls.h"
#include "shell/data_exchange.h"
#include "shell/window_instance.h"

namespace grey {

// What tells four_buffer, five_buffer and six_buffer apart.
struct FixedBufferLayout {
    const char* name;
    const char* caption;
    std::size_t size;            // N
    const char* mean_caption;    // the caption of Option3
    std::array<const char*, 6> inputs;   // x(1) ... x(N), left to right
    std::array<const char*, 6> outputs;  // y(1) ... y(N), left to right
};

// Adds four_buffer, five_buffer and six_buffer (fixed_buffer_windows.cpp).
class WindowCatalog;
void register_fixed_buffer_windows(WindowCatalog& catalog);

// The generation operators on N values typed into N boxes, shown in N boxes.
class FixedBufferWindow : public WindowInstance, public DataExchange {
    Q_OBJECT
public:
    FixedBufferWindow(WindowContext& context, FixedBufferLayout layout);
    bool same_kept_state(const WindowInstance& twin) const override;

    // A data file's N values fill the input boxes in order.
    DataBoxes data_boxes() override;
    std::vector<Table> result_tables() override;
    ChartPanel* result_chart() override { return Chart; }

    // The Click of an option button: read the input boxes, generate with `op`, show.
    void generate(GenerationOperator op);

protected:
    void create_controls(QWidget* form) override;
    void load() override;

private:
    const FixedBufferLayout layout_;
    std::optional<GenerationShown> shown_;  // what the output boxes show, for the exports

    // Controls of the open form.
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr;
    std::vector<TextBox*> inputs_, outputs_;
    OperatorOptions options_{};
    ChartPanel* Chart = nullptr;  // the original and the generated series
};

}  // namespace grey
