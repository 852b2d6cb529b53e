#pragma once
#include "prediction/windows/series_block_model_window.h"

namespace grey {

// m_dgm11: the discrete grey model on one series.
class MDiscreteGm11Window : public SeriesBlockModelWindow {
    Q_OBJECT
public:
    explicit MDiscreteGm11Window(WindowContext& context);

protected:
    ModelAnswer fit_model(const SeriesBlock& block, std::size_t steps) override;
};

}  // namespace grey
