#pragma once
#include <optional>

#include "prediction/dgm.h"
#include "prediction/windows/multi_data_window.h"

namespace grey {

// m_dgm: DGM on a series of any length typed one value per line.
class MDgmWindow : public MultiDataWindow {
    Q_OBJECT
public:
    explicit MDgmWindow(WindowContext& context);

    void compute() override;
    void forecast() override;
    void metabolism() override;

private:
    std::optional<DgmParameters> parameters_;
    DgmFit fit_;
};

}  // namespace grey
