#pragma once
#include "prediction/multi_data_series_rules.h"
#include "prediction/windows/equations_message.h"
#include "prediction/windows/multi_data_window.h"

namespace grey {

// The texts of m_gm11, m_dgm and m_verhulst, one entry a window.
inline constexpr MultiDataTexts m_gm11_texts{
    {QT_TRANSLATE_NOOP("Windows", "m个数据GM"), "Text4", MultiDataTexts::FitShown::text_box, m_gm11_series_rules, false},
    {QT_TRANSLATE_NOOP("Windows", "平均相对误差和时间响应函数"), QT_TRANSLATE_NOOP("Windows", "第2，3，4，5，...步预测")}, {{{1, QT_TRANSLATE_NOOP("Windows", "建模计算")}, {3, QT_TRANSLATE_NOOP("Windows", "预测")}, {2, QT_TRANSLATE_NOOP("Windows", "新陈代谢")}, {4, QT_TRANSLATE_NOOP("Windows", "重置")}}},
    {QT_TRANSLATE_NOOP("Windows", "GM序列预测模型不能处理0数据！"), QT_TRANSLATE_NOOP("Windows", "不能应用GM建模！"), QT_TRANSLATE_NOOP("Windows", "a=0，该序列不适宜用GM模型！"), QT_TRANSLATE_NOOP("Windows", "请首先计算建模！")},
    {}};
inline constexpr MultiDataTexts m_dgm_texts{
    {QT_TRANSLATE_NOOP("Windows", "m个数据DGM"), "Text3", MultiDataTexts::FitShown::list, m_dgm_series_rules, true},
    {QT_TRANSLATE_NOOP("Windows", "平均相对误差及时间响应"), QT_TRANSLATE_NOOP("Windows", "第1,2，3，4，5......步预测")}, {{{1, QT_TRANSLATE_NOOP("Windows", "计 算")}, {3, QT_TRANSLATE_NOOP("Windows", "预测")}, {2, QT_TRANSLATE_NOOP("Windows", "新陈代谢")}, {4, QT_TRANSLATE_NOOP("Windows", "重置")}}},
    {QT_TRANSLATE_NOOP("Windows", "GM序列预测模型不能处理原始序列中含0的数据！"), QT_TRANSLATE_NOOP("Windows", "不能应用GM建模！"), QT_TRANSLATE_NOOP("Windows", "a=0,该模型不适宜用DGM模型！"), QT_TRANSLATE_NOOP("Windows", "请首先建立模型！")},
    {nullptr, QT_TRANSLATE_NOOP("Windows", "计算结果超出数值范围，该序列不能建模预测！"), QT_TRANSLATE_NOOP("Windows", "预测值超出数值范围，请减少预测步数！")}};
// Verhulst: two data give a single equation for two parameters; a pole of the curve at a
// whole k, an overflowing exponential or a tiny a leave the range of a double.
inline constexpr MultiDataTexts m_verhulst_texts{
    {QT_TRANSLATE_NOOP("Windows", "m个数据verhulst"), "Text3", MultiDataTexts::FitShown::list, m_verhulst_series_rules, true},
    {QT_TRANSLATE_NOOP("Windows", "平均相对误差及时间响应函数"), QT_TRANSLATE_NOOP("Windows", "第1,2，3，4，5......步预测值")}, {{{1, QT_TRANSLATE_NOOP("Windows", "计 算")}, {2, QT_TRANSLATE_NOOP("Windows", "新陈代谢")}, {3, QT_TRANSLATE_NOOP("Windows", "数据预测")}, {4, QT_TRANSLATE_NOOP("Windows", "重置")}}},
    {QT_TRANSLATE_NOOP("Windows", "GM序列预测模型不能处理原始序列中含0的数据！"), QT_TRANSLATE_NOOP("Windows", "不能应用GM建模！"), QT_TRANSLATE_NOOP("Windows", "a=0,该模型不适宜用Verhulst模型！"), QT_TRANSLATE_NOOP("Windows", "请首先建立数学模型！")},
    {QT_TRANSLATE_NOOP("Windows", "应用Verhulst模型必须有3个以上的数据！"), QT_TRANSLATE_NOOP("Windows", "计算结果超出数值范围，该序列不能建模预测！"), QT_TRANSLATE_NOOP("Windows", "计算结果超出数值范围，该序列不能建模预测！"),
     QT_TRANSLATE_NOOP("Windows", "时间响应函数的系数在六位小数下都是0，无法给出该模型！请将数据按同一比例缩小后再计算。")}};

}  // namespace grey
