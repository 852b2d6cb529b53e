#include "core/translatable.h"
#include "prediction/gm0n.h"
#include "prediction/gm1n.h"
#include "prediction/models/model_entries.h"
#include "prediction/models/multivariable_entry.h"

namespace grey {
namespace {

constexpr MultivariableFunctions gm1n = {gm1n_estimate, gm1n_fit, gm1n_response_text};

std::string gm0n_response(const MultivariableParameters& p, double) { return gm0n_response_text(p); }
constexpr MultivariableFunctions gm0n = {gm0n_estimate, gm0n_fit, gm0n_response};

}  // namespace

const PredictionModel gm1n_model = {
    "gm1n",
    QT_TRANSLATE_NOOP("PredictionModel", "多变量GM(1,N)"),
    QT_TRANSLATE_NOOP("PredictionModel", "特征序列与因素序列的一阶N变量灰色模型"),
    ModelInputKind::series_with_factors,
    3,
    true,
    {},
    {.window = "m_gm1n",
     .menu_item = "mgm1n",
     .shortcut = "Ctrl+Shift+G",
     .caption = QT_TRANSLATE_NOOP("m_gm1n", "多变量GM(1,N)"),
     .data_frame = QT_TRANSLATE_NOOP("m_gm1n", "数据（第一行特征序列，其下每行一个因素序列）"),
     .family = "MultivariableModelWindow"},
    [](const ModelData& data, const ModelSettings&, const WorkWatch&) { return multivariable_estimate(gm1n, data); },
    [](const ModelData& data, const ModelEstimate& estimate, std::size_t steps) {
        return multivariable_evaluate(gm1n, data, estimate, steps);
    },
    EquationForm::gm1n,
};

const PredictionModel gm0n_model = {
    "gm0n",
    QT_TRANSLATE_NOOP("PredictionModel", "GM(0,N)"),
    QT_TRANSLATE_NOOP("PredictionModel", "特征序列的累加对因素序列累加的线性灰色模型"),
    ModelInputKind::series_with_factors,
    3,
    true,
    {},
    {.window = "m_gm0n",
     .menu_item = "mgm0n",
     .shortcut = "Ctrl+Shift+Z",
     .caption = QT_TRANSLATE_NOOP("m_gm0n", "GM(0,N)"),
     .data_frame = QT_TRANSLATE_NOOP("m_gm0n", "数据（第一行特征序列，其下每行一个因素序列）"),
     .family = "MultivariableModelWindow"},
    [](const ModelData& data, const ModelSettings&, const WorkWatch&) { return multivariable_estimate(gm0n, data); },
    [](const ModelData& data, const ModelEstimate& estimate, std::size_t steps) {
        return multivariable_evaluate(gm0n, data, estimate, steps);
    },
    EquationForm::gm0n,
};

}  // namespace grey
