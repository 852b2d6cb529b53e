#include "shell/interface_font.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace grey {

void use_interface_font() {
    static const QStringList chinese_sans = {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
                                             QStringLiteral("Source Han Sans SC"), QStringLiteral("WenQuanYi Zen Hei")};
    QFont font = QApplication::font();
    const QStringList installed = QFontDatabase::families();
    // The family the desktop's font resolves to ("Sans Serif" is only a name for one), so
    // that the Chinese font stands behind it, not in its place.
    QStringList families = {QFontInfo(QFont(font.families().value(0, font.family()))).family()};
    for (const QString& family : chinese_sans) {
        if (installed.contains(family)) {
            families.append(family);
            break;
        }
    }
    // Controls that name one family (the multi-line boxes' editor takes only the first) find
    // the Chinese font behind it as its substitute.
    if (families.size() == 2 && !QFont::substitutes(families[0]).contains(families[1])) {
        QFont::insertSubstitution(families[0], families[1]);
    }
    if (font.families() == families) return;
    font.setFamilies(families);
    QApplication::setFont(font);
}

}  // namespace grey
