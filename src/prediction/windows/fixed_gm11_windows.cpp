#include <cmath>
#include <utility>

#include "prediction/gm11.h"
#include "prediction/models/model_entries.h"
#include "prediction/windows/fixed_prediction_window.h"
#include "shell/window_catalog.h"

namespace grey {
namespace {

// GM(1,1) on four to six data: the sums scheme and the plain evaluation scheme.
FixedPredictionModel fixed_gm11_model() {
    return {
        .registered = &gm11_model,
        .admissible = gm11_admissible,
        .equations_in_range = gm11_equations_in_range,
        .estimate = [](const Series& x, std::size_t N) -> std::optional<FittedParameters> {
            const auto p = gm11_estimate_sums(x, N);
            if (!p) return std::nullopt;
            return FittedParameters{p->a, p->b};
        },
        .results = [](double a, double b, const Series& x, std::size_t N) -> std::optional<FixedPredictionResults> {
            if (!std::isfinite(x[1] - b / a)) return std::nullopt;
            Gm11Fit fit = gm11_evaluate_plain(a, b, x, N, N + 5);
            return FixedPredictionResults{gm11_response_text(a, b, x[1]), std::move(fit.simulated),
                                          std::move(fit.residual), std::move(fit.relative_error),
                                          fit.mean_relative_error};
        },
        .level_ratio_checks = true,
    };
}

namespace text {
constexpr const char* frame4 = QT_TRANSLATE_NOOP("Windows", "平均相对误差及时间响应函数");
constexpr const char* frame5 = QT_TRANSLATE_NOOP("Windows", "第1，2，3，4，5步预测值");
constexpr const char* singular = QT_TRANSLATE_NOOP("Windows", "不能应用GM建模！");
}  // namespace text

FixedPredictionConfig four_gm11() {
    return {
        .name = "four_gm11",
        .N = 4,
        .texts = {QT_TRANSLATE_NOOP("Windows", "四数据GM(1,1)"), QT_TRANSLATE_NOOP("Windows", "a、b和b/a"), text::frame4, text::frame5, text::singular,
                  QT_TRANSLATE_NOOP("Windows", "a=0,该数据序列不能进行GM建模！")},
        .controls = {"Text6", "Text7", "Text5", {"Label1", "Label2", "Label3"}, {"Label5", "Label6", "Label7"},
                     {"Label9", "Label10", "Label11"}, {"Label13", "Label14", "Label15"}, "Label18", "Label4",
                     {"Text8", "Text9", "Text10", "Text11", "Text12"}},
        .zero_a_test = ZeroATest::exact,
        .order = ParameterOrder::boxes_then_test,
        .frame = {.minimise_button = false},
        .fixed_border = true,
        .model = fixed_gm11_model(),
    };
}

FixedPredictionConfig five_gm11() {
    return {
        .name = "five_gm11",
        .N = 5,
        .texts = {QT_TRANSLATE_NOOP("Windows", "五数据GM（1，1）"), QT_TRANSLATE_NOOP("Windows", "a、b及b/a"), text::frame4, text::frame5, text::singular,
                  QT_TRANSLATE_NOOP("Windows", "a=0，此序列不满足GM建模条件！")},
        .controls = {"Text6", "Text7", "Text8", {"Label1", "Label2", "Label3", "Label4"},
                     {"Label5", "Label6", "Label7", "Label8"}, {"Label9", "Label10", "Label11", "Label12"},
                     {"Label13", "Label14", "Label15", "Label16"}, "Label18", "Label19",
                     {"Text9", "Text10", "Text11", "Text12", "Text13"}},
        .zero_a_test = ZeroATest::rounded,
        .order = ParameterOrder::boxes_then_test,
        .model = fixed_gm11_model(),
    };
}

FixedPredictionConfig six_gm11() {
    return {
        .name = "six_gm11",
        .N = 6,
        .texts = {QT_TRANSLATE_NOOP("Windows", "六数据GM11"), QT_TRANSLATE_NOOP("Windows", "a、b及b/a"), text::frame4, text::frame5, text::singular, QT_TRANSLATE_NOOP("Windows", "a=0，该序列不适宜用GM模型！")},
        .controls = {"Text7", "Text8", "Text9", {"Label1", "Label2", "Label3", "Label4", "Label19"},
                     {"Label5", "Label6", "Label7", "Label8", "Label20"},
                     {"Label9", "Label10", "Label11", "Label12", "Label21"},
                     {"Label13", "Label14", "Label15", "Label16", "Label22"}, "Label18", "Label23",
                     {"Text10", "Text11", "Text12", "Text13", "Text14"}},
        .zero_a_test = ZeroATest::exact,
        .order = ParameterOrder::boxes_then_test,
        .model = fixed_gm11_model(),
    };
}

}  // namespace

void register_fixed_gm11_windows(WindowCatalog& catalog) {
    catalog.add<FixedPredictionWindow>(four_gm11());
    catalog.add<FixedPredictionWindow>(five_gm11());
    catalog.add<FixedPredictionWindow>(six_gm11());
}

}  // namespace grey
