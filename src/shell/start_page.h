#pragma once
#include <QLabel>
#include <QScrollArea>

namespace grey {

class MainWindow;
class ProjectSession;

// The start page in the main window's workspace, beside its picture: the project open and
// whether it has changed, where to begin (a new or an open project, a data file), the
// recent projects, and every model and method by subsystem with what it is for. It uses
// the system's palette and the interface font, so it follows a dark palette and scales
// with the font.
class StartPage : public QScrollArea {
    Q_OBJECT
public:
    StartPage(MainWindow& main, ProjectSession& session);
    // Shows the state of the project and the language's texts again.
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow_link(const QString& link);
    void place();

    MainWindow& main_;
    ProjectSession& session_;
    QLabel* heading_;
    QLabel* begin_;
    QLabel* recent_;
    QLabel* samples_;
    QLabel* models_;
};

}  // namespace grey
