#pragma once
#include "shell/windows/model_window.h"

namespace grey {

// help1: the program's name, what it does, its version and its credits.
class AboutWindow : public ModelWindow {
    Q_OBJECT
public:
    explicit AboutWindow(WindowContext& context);

protected:
    void create_controls(QWidget* form) override;
};

}  // namespace grey
