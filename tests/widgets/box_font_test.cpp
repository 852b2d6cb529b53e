#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include "shell/column_font.h"
#include "shell/controls.h"
#include "shell/interface_font.h"

namespace grey {
namespace {

// The font families a text is drawn in, in the font the box's default style names, built the
// way the editor builds it from that name.
QStringList drawn_families(MultiLineBox& box, const QString& text) {
    char face[256] = {};
    box.SendScintilla(QsciScintillaBase::SCI_STYLEGETFONT, static_cast<unsigned long>(QsciScintillaBase::STYLE_DEFAULT), face);
    QFont font;
    font.setFamily(QString::fromUtf8(face));
    font.setPointSize(static_cast<int>(box.SendScintilla(QsciScintillaBase::SCI_STYLEGETSIZE,
                                                         static_cast<unsigned long>(QsciScintillaBase::STYLE_DEFAULT))));
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun& run : layout.glyphRuns()) families.append(run.rawFont().familyName());
    return families;
}

// A box takes one family for its text: Chinese in it comes from the same sans-serif font of
// Chinese glyphs as in the other controls, not from whatever the system falls back to.
TEST(BoxFont, ChineseInTheBoxesInTheInterfacesChineseFont) {
    if (!QFontDatabase::families().contains(QStringLiteral("WenQuanYi Micro Hei"))) GTEST_SKIP() << "no Chinese font installed";
    const QFont before = QApplication::font();
    use_interface_font();
    MultiLineBox box(nullptr, QStringLiteral("Text1"));
    const QStringList families = drawn_families(box, QString::fromUtf8("检验 check 模型"));
    EXPECT_TRUE(families.contains(QStringLiteral("WenQuanYi Micro Hei"))) << families.join(", ").toStdString();
    EXPECT_TRUE(families.contains(QApplication::font().families().value(0))) << families.join(", ").toStdString();
    for (const QString& family : families) {
        EXPECT_TRUE(family == QStringLiteral("WenQuanYi Micro Hei") || family == QApplication::font().families().value(0))
            << family.toStdString();
    }
    // A box of columns keeps its fixed font, with its own two-column Chinese glyphs.
    box.setFont(column_font());
    EXPECT_EQ(drawn_families(box, QString::fromUtf8("检验 12")), QStringList{column_font().family()});
    QApplication::setFont(before);
}

}  // namespace
}  // namespace grey
