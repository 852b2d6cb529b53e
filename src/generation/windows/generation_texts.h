#pragma once
#include <array>

#include <QRadioButton>
#include <QWidget>

#include "generation/generation_operators.h"

namespace grey {

// The texts that every generation window shares.
namespace generation_text {
constexpr const char* original_frame = QT_TRANSLATE_NOOP("Windows", "原始数据序列");
constexpr const char* operator_frame = QT_TRANSLATE_NOOP("Windows", "算子选择");
constexpr const char* generated_frame = QT_TRANSLATE_NOOP("Windows", "生成序列");
constexpr const char* beyond_range = QT_TRANSLATE_NOOP("Windows", "生成序列的数值超出了数的表示范围，请检查原始数据！");
constexpr const char* working = QT_TRANSLATE_NOOP("Windows", "正在生成序列……");

struct OperatorOption {
    const char* name;
    const char* caption;
    const char* tool_tip;
    GenerationOperator op;
};
constexpr std::array<OperatorOption, 5> operator_options = {{
    {"Option1", QT_TRANSLATE_NOOP("Windows", "弱化算子"), "1/(n-k+1)", GenerationOperator::weakening},
    {"Option2", QT_TRANSLATE_NOOP("Windows", "强化算子"), "1/(2k-1)", GenerationOperator::strengthening},
    {"Option3", QT_TRANSLATE_NOOP("Windows", "均值生成"), QT_TRANSLATE_NOOP("Windows", "均值"), GenerationOperator::mean},
    {"Option4", QT_TRANSLATE_NOOP("Windows", "累加生成"), QT_TRANSLATE_NOOP("Windows", "累加"), GenerationOperator::accumulating},
    {"Option5", QT_TRANSLATE_NOOP("Windows", "累减生成"), QT_TRANSLATE_NOOP("Windows", "累减"), GenerationOperator::inverse_accumulating},
}};
}  // namespace generation_text

using OperatorOptions = std::array<QRadioButton*, 5>;

// Option1 ... Option5 in `frame`, one below the other; mean_caption names Option3.
OperatorOptions make_operator_options(QWidget* frame, const char* mean_caption);

}  // namespace grey
