#pragma once
#include <string_view>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "shell/windows/controls.h"

namespace grey {

// The layout that m_gm11, m_dgm and m_verhulst share: the series at the left, the
// parameters, the fit and the errors in the middle, the forecasts at the right and
// the four buttons below.
struct MultiDataFrames {
    QGroupBox* series;
    QGroupBox* parameters;
    QGroupBox* fit;
    QGroupBox* errors;
    QGroupBox* forecasts;
    QWidget* chart = nullptr;  // at the right of everything, when there is one
};
void arrange_multi_data_form(QWidget* form, const MultiDataFrames& frames, std::initializer_list<QPushButton*> buttons);

// A frame that one control fills.
QGroupBox* frame_holding(QWidget* form, const QString& name, std::string_view caption, QWidget* content);

// The frame of the a and b boxes, each beside its letter.
QGroupBox* parameter_frame(QWidget* form, std::string_view caption, TextBox* a, TextBox* b);

// The frame of the mean relative error and the time response text.
QGroupBox* error_frame(QWidget* form, std::string_view caption, QLabel* mean, QLabel* response);

// The fixed-pitch font of result columns.
QFont result_font();

}  // namespace grey
