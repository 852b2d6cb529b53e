#pragma once
#include <QMainWindow>

#include "shell/windows/window_catalog.h"

namespace grey {

// main: the frame whose menu bar shows every window of the program and ends it.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(WindowCatalog& catalog, WindowLifecycle& lifecycle, std::function<void()> end_program);

signals:
    void closed();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    WindowLifecycle& lifecycle_;
};

}  // namespace grey
