#include "shell/start_page.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QVBoxLayout>

#include "shell/bundled_samples.h"
#include "shell/interface_language.h"
#include "shell/main_window.h"
#include "shell/project_session.h"

namespace grey {
namespace {

constexpr const char* context = "grey::StartPage";
namespace text {
constexpr const char* heading = QT_TRANSLATE_NOOP("grey::StartPage", "项目：%1");
constexpr const char* changed_mark = QT_TRANSLATE_NOOP("grey::StartPage", "（已改变）");
constexpr const char* begin = QT_TRANSLATE_NOOP("grey::StartPage", "从这里开始");
constexpr const char* new_project = QT_TRANSLATE_NOOP("grey::StartPage", "新建项目");
constexpr const char* open_project = QT_TRANSLATE_NOOP("grey::StartPage", "打开项目…");
constexpr const char* open_data = QT_TRANSLATE_NOOP("grey::StartPage", "打开数据文件…");
constexpr const char* recent = QT_TRANSLATE_NOOP("grey::StartPage", "最近的项目");
constexpr const char* no_recent = QT_TRANSLATE_NOOP("grey::StartPage", "还没有保存过项目。");
constexpr const char* models = QT_TRANSLATE_NOOP("grey::StartPage", "模型与方法");
constexpr const char* samples = QT_TRANSLATE_NOOP("grey::StartPage", "示例数据");
constexpr const char* no_samples = QT_TRANSLATE_NOOP("grey::StartPage", "没有找到示例数据（查找了%1）。");
constexpr const char* sample_unreadable = QT_TRANSLATE_NOOP("grey::StartPage", "%1：不能读取（%2）");
constexpr const char* source = QT_TRANSLATE_NOOP("grey::StartPage", "来源：%1");
}  // namespace text

// What each kind of window is for, by the start of the window's name or the whole name.
struct Purpose {
    const char* window;  // a name, or a family's ending after "_" such as "_gm11"
    const char* text;
};
constexpr Purpose purposes[] = {
    {"_buffer", QT_TRANSLATE_NOOP("grey::StartPage", "用序列算子生成新序列，弱化原始数据的随机波动。")},
    {"mn_relation", QT_TRANSLATE_NOOP("grey::StartPage", "多个因素序列与特征序列的灰色关联度。")},
    {"_relation", QT_TRANSLATE_NOOP("grey::StartPage", "两个序列的绝对、相对和综合关联度。")},
    {"dbcluster", QT_TRANSLATE_NOOP("grey::StartPage", "用白化权函数把对象归入灰类：定权、变权或三角白化权。")},
    {"_gm11", QT_TRANSLATE_NOOP("grey::StartPage", "GM(1,1)：拟合近似指数规律的序列并预测。")},
    {"_dgm", QT_TRANSLATE_NOOP("grey::StartPage", "DGM模型：拟合序列并预测。")},
    {"_verhulst", QT_TRANSLATE_NOOP("grey::StartPage", "Verhulst模型：拟合先增长后饱和的序列并预测。")},
    {"m_gm1n", QT_TRANSLATE_NOOP("grey::StartPage", "GM(1,N)：由相关因素序列拟合并预测主序列。")},
    {"m_gm0n", QT_TRANSLATE_NOOP("grey::StartPage", "GM(0,N)：主序列与各因素序列的静态关系。")},
    {"m_ngbm", QT_TRANSLATE_NOOP("grey::StartPage", "NGBM(1,1)：非线性灰色伯努利模型，γ可以给定或自动选择。")},
    {"m_dgm11", QT_TRANSLATE_NOOP("grey::StartPage", "离散GM(1,1)：以离散方程拟合并预测序列。")},
    {"dmbjc", QT_TRANSLATE_NOOP("grey::StartPage", "单目标局势决策：为每个事件选出最优局势。")},
};

QString tr_(const char* source) { return QCoreApplication::translate(context, source); }

QString purpose_of(const QString& window) {
    for (const Purpose& purpose : purposes) {
        if (window == QLatin1String(purpose.window)) return tr_(purpose.text);
    }
    for (const Purpose& purpose : purposes) {
        if (purpose.window[0] == '_' && window.endsWith(QLatin1String(purpose.window))) return tr_(purpose.text);
    }
    return {};
}

QLabel* rich_label(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    return label;
}

QString link(const QString& href, const QString& caption) {
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(href.toHtmlEscaped(), caption.toHtmlEscaped());
}

}  // namespace

StartPage::StartPage(MainWindow& main, ProjectSession& session)
    : QScrollArea(main.workspace()), main_(main), session_(session) {
    setObjectName("StartPage");
    auto* workspace = qobject_cast<QMdiArea*>(main.workspace());
    if (workspace) setParent(workspace->viewport());
    setWidgetResizable(true);
    // The keys of the menu bar stay with it: the page takes no keyboard focus of its own;
    // its links are reached with the mouse, and everything on it is in the menus too.
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::StyledPanel);
    auto* page = new QWidget(this);
    page->setBackgroundRole(QPalette::Base);
    page->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(page);
    heading_ = new QLabel(page);
    heading_->setObjectName("StartHeading");
    QFont large = heading_->font();
    large.setPointSizeF(large.pointSizeF() * 1.6);
    large.setBold(true);
    heading_->setFont(large);
    begin_ = rich_label(page, "StartBegin");
    recent_ = rich_label(page, "StartRecent");
    samples_ = rich_label(page, "StartSamples");
    models_ = rich_label(page, "StartModels");
    layout->addWidget(heading_);
    layout->addWidget(begin_);
    layout->addWidget(recent_);
    layout->addWidget(samples_);
    layout->addWidget(models_);
    layout->addStretch(1);
    setWidget(page);
    for (QLabel* label : {begin_, recent_, samples_, models_}) connect(label, &QLabel::linkActivated, this, &StartPage::follow_link);
    connect(&session, &ProjectSession::shown_state_changed, this, &StartPage::refresh);
    if (parentWidget()) parentWidget()->installEventFilter(this);
    place();
    refresh();
    show();
}

bool StartPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) place();
    return QScrollArea::eventFilter(watched, event);
}

// Beside the workspace's picture, at the top left, and as large as the workspace allows.
void StartPage::place() {
    QWidget* area = parentWidget();
    if (!area) return;
    int left = 0;
    for (const QLabel* picture : area->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) left = std::max(left, picture->x() + picture->sizeHint().width());
    const int margin = fontMetrics().height();
    setGeometry(QRect(left + margin, margin, std::max(0, area->width() - left - 2 * margin), std::max(0, area->height() - 2 * margin)));
}

void StartPage::refresh() {
    heading_->setText(tr_(text::heading).arg(session_.display_name()) + (session_.changed() && session_.has_work() ? tr_(text::changed_mark) : QString()));
    const QString title = QStringLiteral("<h3>%1</h3>");
    begin_->setText(title.arg(tr_(text::begin).toHtmlEscaped()) + link("new", tr_(text::new_project)) + QStringLiteral("&nbsp;&nbsp; ") +
                    link("open", tr_(text::open_project)) + QStringLiteral("&nbsp;&nbsp; ") + link("data", tr_(text::open_data)));
    QString recent = title.arg(tr_(text::recent).toHtmlEscaped());
    const QStringList paths = session_.recent();
    if (paths.isEmpty()) recent += tr_(text::no_recent).toHtmlEscaped();
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QFileInfo file(paths[i]);
        recent += link(QStringLiteral("recent:%1").arg(i), file.completeBaseName()) + QStringLiteral(" &nbsp;<small>") +
                  QDir::toNativeSeparators(file.absolutePath()).toHtmlEscaped() + QStringLiteral("</small><br>");
    }
    recent_->setText(recent);
    QString samples = title.arg(tr_(text::samples).toHtmlEscaped());
    const std::vector<BundledSample> found = bundled_samples();
    if (found.empty()) samples += tr_(text::no_samples).arg(QDir::toNativeSeparators(sample_folders().join(QStringLiteral(", ")))).toHtmlEscaped();
    const bool english = current_language() == Language::english;
    for (std::size_t i = 0; i < found.size(); ++i) {
        const SampleReading& reading = found[i].reading;
        if (!reading.refusal.empty()) {
            samples += tr_(text::sample_unreadable).arg(QFileInfo(found[i].path).fileName(), QString::fromStdString(reading.refusal)).toHtmlEscaped() +
                       QStringLiteral("<br>");
            continue;
        }
        const SampleData& sample = reading.sample;
        samples += QStringLiteral("<p>") + link(QStringLiteral("sample:%1").arg(i), QString::fromStdString(english ? sample.title_english : sample.title_chinese));
        const std::string& about = english ? sample.about_english : sample.about_chinese;
        if (!about.empty()) samples += QStringLiteral("<br>") + QString::fromStdString(about).toHtmlEscaped();
        samples += QStringLiteral("<br><small>") + tr_(text::source).arg(QString::fromStdString(sample.source)).toHtmlEscaped() + QStringLiteral("</small></p>");
    }
    samples_->setText(samples);
    QString models = title.arg(tr_(text::models).toHtmlEscaped());
    QString menu;
    for (const MainWindow::WindowItem& item : main_.window_items()) {
        if (!item.action->isEnabled() || item.window == QLatin1String("help1")) continue;
        if (item.menu != menu) {
            if (!menu.isEmpty()) models += QStringLiteral("</table>");
            menu = item.menu;
            models += QStringLiteral("<p><b>%1</b></p><table cellspacing=\"2\">").arg(QString(menu).remove(QLatin1Char('&')).toHtmlEscaped());
        }
        models += QStringLiteral("<tr><td>%1&nbsp;&nbsp;</td><td>%2</td></tr>")
                      .arg(link(QStringLiteral("window:") + item.window, item.action->text().remove(QLatin1Char('&'))),
                           purpose_of(item.window).toHtmlEscaped());
    }
    if (!menu.isEmpty()) models += QStringLiteral("</table>");
    models_->setText(models);
}

void StartPage::follow_link(const QString& target) {
    if (target == QLatin1String("new")) return session_.new_project();
    if (target == QLatin1String("open")) return session_.open_project();
    if (target == QLatin1String("data")) return session_.open_data_file();
    if (target.startsWith(QLatin1String("recent:"))) {
        const QStringList paths = session_.recent();
        const qsizetype index = target.mid(7).toLongLong();
        if (index >= 0 && index < paths.size()) session_.open_recent(paths[index]);
        return;
    }
    if (target.startsWith(QLatin1String("sample:"))) {
        const std::vector<BundledSample> found = bundled_samples();
        const qsizetype index = target.mid(7).toLongLong();
        if (index >= 0 && static_cast<std::size_t>(index) < found.size()) session_.open_sample(found[static_cast<std::size_t>(index)].path);
        return;
    }
    if (target.startsWith(QLatin1String("window:"))) {
        const QString window = target.mid(7);
        for (const MainWindow::WindowItem& item : main_.window_items()) {
            if (item.window == window && item.action->isEnabled()) return item.action->trigger();
        }
    }
}

}  // namespace grey
