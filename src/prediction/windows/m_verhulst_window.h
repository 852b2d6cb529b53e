#pragma once
#include <optional>

#include "prediction/verhulst.h"
#include "prediction/windows/multi_data_window.h"

namespace grey {

// m_verhulst: the grey Verhulst model on a series of any length typed one value per line.
class MVerhulstWindow : public MultiDataWindow {
    Q_OBJECT
public:
    explicit MVerhulstWindow(WindowContext& context);

    void compute() override;
    void forecast() override;
    void metabolism() override;

private:
    std::optional<VerhulstParameters> parameters_;  // of the last model that was shown
};

}  // namespace grey
