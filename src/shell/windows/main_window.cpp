/*
 * Builds the main window from constant tables: a menu bar whose items open the program's windows,
 * and a workspace with a picture. Top menus are made first, then submenus, then items, because
 * each later step finds its parent by name in a map filled by the earlier ones. An item's window
 * is looked up in the catalog, and its action shows that window or is greyed out. The window also
 * registers with the lifecycle object, reports its activation there and emits a signal on closing.
 */
#include "shell/windows/main_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>

#include "shell/windows/controls.h"
#include "shell/windows/pictures.h"

namespace grey {
namespace {

// The strings are keys: menu or submenu must be a name from the tables below, or the constructor
// would call through a null menu, and window is the name looked up in the catalog.
struct MenuItem {
    const char* menu;     // top menu name
    const char* submenu;  // "" when the item sits in the top menu itself
    const char* name;
    const char* caption;
    const char* shortcut;
    const char* window;
};

// The name is both the object name and the key that items refer to; only the caption is shown.
struct MenuName {
    const char* name;
    const char* caption;
};

// The order here is the order on the menu bar.
constexpr MenuName menus[] = {
    {"general", "灰序列生成"},       {"incidence", "灰色关联分析"}, {"incluster", "灰色聚类分析"},
    {"grey_forecast", "灰色预测模型"}, {"grey_decision", "灰色决策分析"}, {"HELP", "帮助"},
};

// The constructor hangs all of these under grey_forecast, so a submenu for another menu needs a
// change there too.
constexpr MenuName submenus[] = {{"GM11", "GM(1,1)模型"}, {"DGM_forecast", "DGM模型"}, {"Verhulst", "VERHULST模型"}};

// Items appear in their menus in this order. No shortcut occurs twice: Qt treats a shared one as
// ambiguous and triggers neither action.
constexpr MenuItem items[] = {
    {"general", "", "foursjbuffer", "四数据序列生成", "Ctrl+A", "four_buffer"},
    {"general", "", "fivesjbuffer", "五数据序列生成", "Ctrl+B", "five_buffer"},
    {"general", "", "sixsjbuffer", "六数据序列生成", "Ctrl+C", "six_buffer"},
    {"general", "", "msjbuffer", "多数据序列生成", "Ctrl+D", "m_buffer"},
    {"incidence", "", "mrelation", "多列数据序列灰色关联度", "Ctrl+E", "mn_relation"},
    {"incidence", "", "foursjrelation", "四数据序列广义关联度", "Ctrl+F", "four_relation"},
    {"incidence", "", "fivesjrelation", "五数据序列广义关联度", "Ctrl+G", "five_relation"},
    {"incidence", "", "sixsjrelation", "六数据序列广义关联度", "Ctrl+H", "six_relation"},
    {"incluster", "", "cluster1", "灰色定权和变权聚类分析", "Ctrl+I", "dbcluster"},
    {"grey_forecast", "GM11", "fourgm11", "四数据GM(1,1)", "Ctrl+J", "four_gm11"},
    {"grey_forecast", "GM11", "fivegm11", "五数据GM(1,1)", "Ctrl+K", "five_gm11"},
    {"grey_forecast", "GM11", "sixgm11", "六数据GM(1,1)", "Ctrl+L", "six_gm11"},
    {"grey_forecast", "GM11", "mgm11", "多数据GM(1,1)", "Ctrl+M", "m_gm11"},
    {"grey_forecast", "DGM_forecast", "fourDGM", "四数据DGM", "Ctrl+N", "four_dgm"},
    {"grey_forecast", "DGM_forecast", "fiveDGM", "五数据DGM", "Ctrl+O", "five_dgm"},
    {"grey_forecast", "DGM_forecast", "sixDGM", "六数据DGM", "Ctrl+P", "six_dgm"},
    {"grey_forecast", "DGM_forecast", "mDGM", "多数据DGM", "Ctrl+Q", "m_dgm"},
    {"grey_forecast", "Verhulst", "fourverhulst", "四数据VERHULST", "Ctrl+R", "four_verhulst"},
    {"grey_forecast", "Verhulst", "fiveverhulst", "五数据VERHULST", "Ctrl+S", "five_verhulst"},
    {"grey_forecast", "Verhulst", "sixverhulst", "六数据VERHULST", "Ctrl+T", "six_verhulst"},
    {"grey_forecast", "Verhulst", "mverhulst", "多数据VERHULST", "Ctrl+U", "m_verhulst"},
    {"grey_decision", "", "sample", "单目标决策模型", "Ctrl+V", "dmbjc"},
    {"HELP", "", "about", "关于....", "Ctrl+W", "help1"},
};

// The workspace: the system's application-workspace colour with the picture at the top left.
QWidget* make_workspace(QWidget* parent) {
    auto* workspace = new QMdiArea(parent);
    // The label belongs to the viewport and to no layout, so it keeps its place when the window is
    // resized.
    auto* picture = new QLabel(workspace->viewport());
    picture->setPixmap(workspace_picture());
    picture->move(0, 0);
    return workspace;
}

}  // namespace

// The catalog is used only during construction, so the windows must be in it beforehand. The
// lifecycle object is kept by reference and must outlive this window.
MainWindow::MainWindow(WindowCatalog& catalog, WindowLifecycle& lifecycle, std::function<void()> end_program)
    : lifecycle_(lifecycle) {
    setObjectName("main");
    setWindowTitle(QStringLiteral("main"));
    setWindowIcon(program_icon());
    resize(914, 670);  // 13710 by 10050 twips
    setCentralWidget(make_workspace(this));

    // Menus and submenus share this map, so a name may occur only once across both tables.
    QHash<QString, QMenu*> menu_of;
    for (const MenuName& menu : menus) {
        QMenu* added = menuBar()->addMenu(qt(menu.caption));
        added->setObjectName(menu.name);
        menu_of.insert(menu.name, added);
    }
    for (const MenuName& submenu : submenus) {
        QMenu* added = menu_of.value("grey_forecast")->addMenu(qt(submenu.caption));
        added->setObjectName(submenu.name);
        menu_of.insert(submenu.name, added);
    }
    for (const MenuItem& item : items) {
        // The first character of "" is zero, which selects the top menu: "about" goes to HELP,
        // while "fourgm11" goes to GM11.
        QMenu* menu = menu_of.value(*item.submenu ? item.submenu : item.menu);
        QAction* action = menu->addAction(qt(item.caption));
        action->setObjectName(item.name);
        action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
        ModelWindow* window = catalog.find(QString::fromLatin1(item.window));
        action->setEnabled(window != nullptr);  // windows still to be built are greyed out
        // With the window as the connection's context, Qt drops the connection when the window is
        // destroyed, and the captured pointer is not used after that.
        if (window) connect(action, &QAction::triggered, window, [window] { window->show_window(); });
    }
    // Added to the bar itself, so one click triggers it without opening a menu.
    QAction* quit = menuBar()->addAction(QStringLiteral("退出系统"));
    quit->setObjectName("quit");
    connect(quit, &QAction::triggered, this, [end_program = std::move(end_program)] { end_program(); });

    lifecycle_.add_window(this, nullptr);
}

// The activation is reported only while the lifecycle object follows the platform; the event goes
// on to QMainWindow in either case.
bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && lifecycle_.follow_platform()) lifecycle_.window_activated(this);
    return QMainWindow::event(event);
}

// The close is never refused here. What follows from it is up to whatever is connected to the
// signal.
void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    emit closed();
}

}  // namespace grey
