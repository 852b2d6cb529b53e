#pragma once
#include <optional>

#include "prediction/gm11.h"
#include "prediction/windows/multi_data_window.h"

namespace grey {

// m_gm11: GM(1,1) on a series of any length typed one value per line.
class MGm11Window : public MultiDataWindow {
    Q_OBJECT
public:
    explicit MGm11Window(WindowContext& context);

    void compute() override;
    void forecast() override;
    void metabolism() override;

private:
    std::optional<Gm11Parameters> parameters_;
    Gm11Fit fit_;
};

}  // namespace grey
