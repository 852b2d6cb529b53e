#include <utility>

#include "prediction/verhulst.h"
#include "prediction/models/model_entries.h"
#include "prediction/windows/fixed_prediction_window.h"
#include "shell/window_catalog.h"

namespace grey {
namespace {

// Verhulst on four to six data: values rounded to 6 decimals as computed, errors
// unrounded, five forecasts; the response text's digits depend on the window.
FixedPredictionModel fixed_verhulst_model(VerhulstResponseKind kind) {
    return {
        .registered = &verhulst_model,
        .admissible = verhulst_admissible,
        .equations_in_range = verhulst_equations_in_range,
        .estimate = [](const Series& x, std::size_t N) -> std::optional<FittedParameters> {
            const auto p = verhulst_estimate(x, N);
            if (!p) return std::nullopt;
            return FittedParameters{p->a, p->b};
        },
        .results = [kind](double a, double b, const Series& x,
                          std::size_t N) -> std::optional<FixedPredictionResults> {
            VerhulstFit fit = verhulst_fit(a, b, x, N, N + 5, VerhulstScheme::plain);
            // A response text that would read 1/( 0- 0exp(...)) shows no curve either.
            if (!verhulst_fit_finite(a, b, x[1], fit) || verhulst_response_divides_by_zero(a, b, x[1], kind)) {
                return std::nullopt;
            }
            return FixedPredictionResults{verhulst_response_text(a, b, x[1], kind), std::move(fit.value),
                                          std::move(fit.residual), std::move(fit.relative_error),
                                          fit.mean_relative_error};
        },
    };
}

namespace text {
constexpr const char* frame2 = QT_TRANSLATE_NOOP("Windows", "a、b及b/a");
constexpr const char* frame4 = QT_TRANSLATE_NOOP("Windows", "平均相对误差及时间响应函数");
constexpr const char* frame5 = QT_TRANSLATE_NOOP("Windows", "第1，2，3，4，5步预测值");
constexpr const char* singular = QT_TRANSLATE_NOOP("Windows", "不能应用GM建模！");
constexpr const char* zero_a_four_five = QT_TRANSLATE_NOOP("Windows", "a=0，此序列不满足GM建模条件！");
constexpr const char* zero_a_six = QT_TRANSLATE_NOOP("Windows", "a=0,该数据序列不能进行GM建模！");
}  // namespace text

FixedPredictionConfig four_verhulst() {
    return {
        .name = "four_verhulst",
        .N = 4,
        .texts = {QT_TRANSLATE_NOOP("Windows", "四数据verhulst"), text::frame2, text::frame4, text::frame5, text::singular, text::zero_a_four_five},
        .controls = {"Text7", "Text8", "Text5", {"Label1", "Label2", "Label3"}, {"Label5", "Label6", "Label7"},
                     {"Label9", "Label10", "Label11"}, {"Label13", "Label14", "Label15"}, "Label18", "Label4",
                     {"Text6", "Text9", "Text10", "Text11", "Text12"}},
        .zero_a_test = ZeroATest::exact,
        .order = ParameterOrder::boxes_then_test,
        .model = fixed_verhulst_model(VerhulstResponseKind::four_five),
    };
}

FixedPredictionConfig five_verhulst() {
    return {
        .name = "five_verhulst",
        .N = 5,
        .texts = {QT_TRANSLATE_NOOP("Windows", "五数据verhulst"), text::frame2, text::frame4, text::frame5, text::singular, text::zero_a_four_five},
        .controls = {"Text7", "Text8", "Text6", {"Label1", "Label2", "Label3", "Label4"},
                     {"Label5", "Label6", "Label7", "Label8"}, {"Label9", "Label10", "Label11", "Label12"},
                     {"Label13", "Label14", "Label15", "Label16"}, "Label18", "Label19",
                     {"Text9", "Text10", "Text11", "Text12", "Text13"}},
        .zero_a_test = ZeroATest::rounded,
        .order = ParameterOrder::boxes_then_test,
        .model = fixed_verhulst_model(VerhulstResponseKind::four_five),
    };
}

FixedPredictionConfig six_verhulst() {
    return {
        .name = "six_verhulst",
        .N = 6,
        .texts = {QT_TRANSLATE_NOOP("Windows", "六数据verhulst"), text::frame2, text::frame4, text::frame5, text::singular, text::zero_a_six},
        .controls = {"Text7", "Text8", "Text9", {"Label1", "Label2", "Label3", "Label4", "Label19"},
                     {"Label5", "Label6", "Label7", "Label8", "Label20"},
                     {"Label9", "Label10", "Label11", "Label12", "Label21"},
                     {"Label13", "Label14", "Label15", "Label16", "Label22"}, "Label18", "Label23",
                     {"Text10", "Text11", "Text12", "Text13", "Text14"}},
        .zero_a_test = ZeroATest::exact,
        .order = ParameterOrder::test_then_boxes,
        .model = fixed_verhulst_model(VerhulstResponseKind::six),
    };
}

}  // namespace

void register_fixed_verhulst_windows(WindowCatalog& catalog) {
    catalog.add<FixedPredictionWindow>(four_verhulst());
    catalog.add<FixedPredictionWindow>(five_verhulst());
    catalog.add<FixedPredictionWindow>(six_verhulst());
}

}  // namespace grey
