// What a form shows, as one text: a journal shortened on a twin must leave the same.
#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QXYSeries>

#include "shell/controls.h"
#include "shell/window_instance.h"

namespace grey {
namespace {

void put_model(QString& shown, const QAbstractItemModel* model) {
    if (!model) return;
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            shown += model->index(row, column).data(Qt::DisplayRole).toString();
            shown += QLatin1Char('\t');
        }
        shown += QLatin1Char('\n');
    }
}

void put_number(QString& shown, double value) { shown += QString::number(value, 'g', 17) + QLatin1Char(' '); }

void put_chart(QString& shown, const QChart* chart) {
    if (!chart) return;
    shown += chart->title();
    for (const QAbstractSeries* series : chart->series()) {
        shown += QStringLiteral("\nseries ") + series->name() + (series->isVisible() ? QStringLiteral(" shown:") : QStringLiteral(" hidden:"));
        if (const auto* line = qobject_cast<const QXYSeries*>(series)) {
            for (const QPointF& point : line->points()) {
                put_number(shown, point.x());
                put_number(shown, point.y());
            }
        } else if (const auto* bars = qobject_cast<const QBarSeries*>(series)) {
            for (const QBarSet* set : bars->barSets()) {
                shown += set->label() + QLatin1Char(':');
                for (int i = 0; i < set->count(); ++i) put_number(shown, set->at(i));
            }
        }
    }
}

}  // namespace

std::string WindowInstance::shown_state() const {
    if (!form_) return {};
    // The named controls, in the order of their names: the unnamed parts of Qt's own widgets
    // (scroll bars) come and go with the layout, which a form off the screen does later.
    QStringList controls;
    for (const QWidget* control : form_->findChildren<QWidget*>()) {
        if (control->objectName().isEmpty() || control->objectName().startsWith(QLatin1String("qt_"))) continue;
        QString shown;
        shown += QStringLiteral("%1 %2 %3%4 ")
                     .arg(QString::fromLatin1(control->metaObject()->className()), control->objectName())
                     .arg(control->isVisibleTo(form_) ? 1 : 0)
                     .arg(control->isEnabled() ? 1 : 0);
        if (const auto* box = qobject_cast<const MultiLineBox*>(control)) shown += QString::fromStdString(box->box_text());
        else if (const auto* label = qobject_cast<const QLabel*>(control)) shown += label->text();
        else if (const auto* line = qobject_cast<const QLineEdit*>(control)) shown += line->text();
        else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(control)) shown += plain->toPlainText();
        else if (const auto* rich = qobject_cast<const QTextEdit*>(control)) shown += rich->toPlainText();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) shown += button->text() + (button->isChecked() ? QStringLiteral(" on") : QString());
        else if (const auto* choice = qobject_cast<const QComboBox*>(control)) shown += QString::number(choice->currentIndex()) + QLatin1Char(' ') + choice->currentText();
        else if (const auto* chart = qobject_cast<const QChartView*>(control)) put_chart(shown, chart->chart());
        else if (const auto* view = qobject_cast<const QAbstractItemView*>(control)) put_model(shown, view->model());
        controls.push_back(shown);
    }
    controls.sort();
    controls.push_back(form_->windowTitle());
    return utf8(controls.join(QLatin1Char('\n')));
}

}  // namespace grey
