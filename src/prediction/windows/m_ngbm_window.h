#pragma once
#include <optional>
#include <string>

#include "prediction/windows/series_block_model_window.h"

namespace grey {

// m_ngbm: NGBM(1,1) on one series, with γ typed or found by the program.
class MNgbmWindow : public SeriesBlockModelWindow {
    Q_OBJECT
public:
    explicit MNgbmWindow(WindowContext& context);

    // 自动选择γ: the γ of least mean relative error, shown in Text6, and its fit.
    void choose_gamma();

protected:
    ModelAnswer fit_model(const SeriesBlock& block, std::size_t steps) override;
    void create_model_controls(QWidget* form, QGridLayout* inputs, std::vector<QPushButton*>& buttons) override;
    void reset_model_controls() override;
    void read_model_inputs() override;
    void model_answered(const ModelAnswer& answer) override;

private:
    bool search_gamma_ = false;  // while 自动选择γ runs
    // Of the fit running: Text6 as typed, and what the fit tells it.
    std::string typed_gamma_;
    bool gamma_refused_ = false;
    std::optional<double> gamma_found_;
    QLabel* Label6 = nullptr;
    TextBox* Text6 = nullptr;
    QPushButton* Command5 = nullptr;
};

}  // namespace grey
