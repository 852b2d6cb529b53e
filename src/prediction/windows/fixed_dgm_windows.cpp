#include <utility>

#include "prediction/dgm.h"
#include "prediction/models/model_entries.h"
#include "prediction/windows/fixed_prediction_window.h"
#include "shell/window_catalog.h"

namespace grey {
namespace {

// DGM on four to six data: the plain evaluation scheme, five forecasts.
FixedPredictionModel fixed_dgm_model() {
    return {
        .registered = &dgm21_model,
        .admissible = dgm_admissible,
        .equations_in_range = dgm_equations_in_range,
        .estimate = [](const Series& x, std::size_t N) -> std::optional<FittedParameters> {
            const auto p = dgm_estimate(x, N);
            if (!p) return std::nullopt;
            return FittedParameters{p->a, p->b};
        },
        .results = [](double a, double b, const Series& x, std::size_t N) -> std::optional<FixedPredictionResults> {
            if (!dgm_response_finite(a, b, x[1])) return std::nullopt;
            DgmFit fit = dgm_evaluate_plain(a, b, x, N, N + 5);
            return FixedPredictionResults{dgm_response_text(a, b, x[1]), std::move(fit.simulated),
                                          std::move(fit.residual), std::move(fit.relative_error),
                                          fit.mean_relative_error};
        },
    };
}

namespace text {
constexpr const char* frame2 = QT_TRANSLATE_NOOP("Windows", "a、b及b/a");
constexpr const char* frame4 = QT_TRANSLATE_NOOP("Windows", "平均相对误差及时间响应函数");
constexpr const char* singular = QT_TRANSLATE_NOOP("Windows", "不能应用GM建模！");
constexpr const char* zero_a = QT_TRANSLATE_NOOP("Windows", "a=0,该数据序列不能进行GM建模！");
}  // namespace text

FixedPredictionConfig four_dgm() {
    return {
        .name = "four_dgm",
        .N = 4,
        .texts = {QT_TRANSLATE_NOOP("Windows", "四数据DGM"), text::frame2, text::frame4, QT_TRANSLATE_NOOP("Windows", "第1,2，3，4，5步预测值"), text::singular, text::zero_a},
        .controls = {"Text7", "Text8", "Text5", {"Label1", "Label2", "Label3"}, {"Label5", "Label6", "Label7"},
                     {"Label9", "Label10", "Label11"}, {"Label13", "Label14", "Label15"}, "Label18", "Label4",
                     {"Text6", "Text9", "Text10", "Text11", "Text12"}},
        .zero_a_test = ZeroATest::rounded,
        .order = ParameterOrder::test_then_boxes,
        .model = fixed_dgm_model(),
    };
}

FixedPredictionConfig five_dgm() {
    return {
        .name = "five_dgm",
        .N = 5,
        .texts = {QT_TRANSLATE_NOOP("Windows", "五数据DGM"), text::frame2, text::frame4, QT_TRANSLATE_NOOP("Windows", "第1，2，3，4，5步预测值"), QT_TRANSLATE_NOOP("Windows", "不能够应用GM模型"), text::zero_a},
        .controls = {"Text7", "Text8", "Text6", {"Label1", "Label2", "Label3", "Label4"},
                     {"Label5", "Label6", "Label7", "Label8"}, {"Label9", "Label10", "Label11", "Label12"},
                     {"Label13", "Label14", "Label15", "Label16"}, "Label18", "Label19",
                     {"Text9", "Text10", "Text11", "Text12", "Text13"}},
        .zero_a_test = ZeroATest::rounded,
        .order = ParameterOrder::boxes_then_test,
        .model = fixed_dgm_model(),
    };
}

FixedPredictionConfig six_dgm() {
    return {
        .name = "six_dgm",
        .N = 6,
        .texts = {QT_TRANSLATE_NOOP("Windows", "六数据DGM"), text::frame2, QT_TRANSLATE_NOOP("Windows", "平均相对误差及时间响应式"), QT_TRANSLATE_NOOP("Windows", "第1，2，3，4，5步预测值"), text::singular,
                  text::zero_a},
        .controls = {"Text7", "Text8", "Text9", {"Label1", "Label2", "Label3", "Label4", "Label19"},
                     {"Label5", "Label6", "Label7", "Label8", "Label20"},
                     {"Label9", "Label10", "Label11", "Label12", "Label21"},
                     {"Label13", "Label14", "Label15", "Label16", "Label22"}, "Label18", "Label23",
                     {"Text10", "Text11", "Text12", "Text13", "Text14"}},
        .zero_a_test = ZeroATest::rounded,
        .order = ParameterOrder::test_then_boxes,
        .round_parameters = true,
        .model = fixed_dgm_model(),
    };
}

}  // namespace

void register_fixed_dgm_windows(WindowCatalog& catalog) {
    catalog.add<FixedPredictionWindow>(four_dgm());
    catalog.add<FixedPredictionWindow>(five_dgm());
    catalog.add<FixedPredictionWindow>(six_dgm());
}

}  // namespace grey
