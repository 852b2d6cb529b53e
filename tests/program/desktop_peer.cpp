// Another program on the desktop, for the checks of the real program:
//   greylab-desktop-peer drag FILE   shows a window that drags FILE, as a file manager does:
//                                    the check presses the mouse on it, moves onto a model
//                                    window and lets go, so that the drop arrives through the
//                                    X server's drag and drop protocol; prints the outcome
//                                    (copy or none) and ends a few seconds later.
//   greylab-desktop-peer clipboard   prints the clipboard's text, then a line "--html--" and
//                                    its HTML, as a spreadsheet pasting it would receive them.
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

class DragSource : public QWidget {
public:
    explicit DragSource(QString path) : path_(std::move(path)) {
        setWindowTitle(QStringLiteral("drag-source"));
        resize(160, 120);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { pressed_at_ = event->position().toPoint(); }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (!pressed_at_ || (event->position().toPoint() - *pressed_at_).manhattanLength() < QApplication::startDragDistance())
            return;
        pressed_at_.reset();
        auto* drag = new QDrag(this);
        auto* mime = new QMimeData;
        mime->setUrls({QUrl::fromLocalFile(path_)});
        drag->setMimeData(mime);
        const Qt::DropAction done = drag->exec(Qt::CopyAction);
        std::printf("%s\n", done == Qt::CopyAction ? "copy" : "none");
        std::fflush(stdout);
        // The target asks for the data after the drop, when a file manager would still be
        // there to answer; so the drag's data stays a while.
        QTimer::singleShot(3000, qApp, &QApplication::quit);
    }

private:
    QString path_;
    std::optional<QPoint> pressed_at_;
};

void print_clipboard() {
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    if (!mime) return;
    std::fputs(mime->text().toUtf8().constData(), stdout);
    std::fputs("\n--html--\n", stdout);
    std::fputs(mime->html().toUtf8().constData(), stdout);
    std::fputs("\n", stdout);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "clipboard") == 0) {
        print_clipboard();
        return 0;
    }
    if (argc != 3 || std::strcmp(argv[1], "drag") != 0) {
        std::fprintf(stderr, "usage: greylab-desktop-peer drag FILE | clipboard\n");
        return 2;
    }
    DragSource source(QString::fromLocal8Bit(argv[2]));
    source.move(0, 0);
    source.show();
    return app.exec();
}
