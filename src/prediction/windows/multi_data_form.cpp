#include "prediction/windows/multi_data_form.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace grey {

QFont result_font() { return QFontDatabase::systemFont(QFontDatabase::FixedFont); }

QGroupBox* frame_holding(QWidget* form, const QString& name, std::string_view caption, QWidget* content) {
    QGroupBox* frame = make_frame(form, name, caption);
    (new QVBoxLayout(frame))->addWidget(content);
    return frame;
}

QGroupBox* parameter_frame(QWidget* form, std::string_view caption, TextBox* a, TextBox* b) {
    QGroupBox* frame = make_frame(form, "Frame2", caption);
    auto* layout = new QGridLayout(frame);
    layout->addWidget(make_label(frame, "CaptionA", "a"), 0, 0);
    layout->addWidget(a, 0, 1);
    layout->addWidget(make_label(frame, "CaptionB", "b"), 1, 0);
    layout->addWidget(b, 1, 1);
    return frame;
}

QGroupBox* error_frame(QWidget* form, std::string_view caption, QLabel* mean, QLabel* response) {
    QGroupBox* frame = make_frame(form, "Frame4", caption);
    response->setWordWrap(true);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(mean);
    layout->addWidget(response);
    return frame;
}

void arrange_multi_data_form(QWidget* form, const MultiDataFrames& frames, std::initializer_list<QPushButton*> buttons) {
    frames.series->setMinimumWidth(160);
    auto* layout = new QGridLayout(form);
    layout->addWidget(frames.series, 0, 0, 4, 1);
    layout->addWidget(frames.parameters, 0, 1);
    layout->addWidget(frames.fit, 1, 1);
    layout->addWidget(frames.errors, 2, 1);
    layout->addWidget(frames.forecasts, 0, 2, 3, 1);
    auto* row = new QHBoxLayout;
    for (QPushButton* button : buttons) row->addWidget(button);
    layout->addLayout(row, 3, 1, 1, 2);
    layout->setColumnStretch(1, 2);
    layout->setColumnStretch(2, 1);
    if (frames.chart) {
        layout->addWidget(frames.chart, 0, 3, 4, 1);
        layout->setColumnStretch(3, 2);
    }
    form->resize(frames.chart ? 1280 : 860, 520);
}

}  // namespace grey
