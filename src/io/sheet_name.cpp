#include "io/sheet_name.h"

#include <QList>
#include <QString>

namespace grey {

std::string sheet_name(const std::string& caption) {
    QString name = QString::fromStdString(caption);
    for (QChar& c : name) {
        if (QStringView(u":\\/?*[]").contains(c) || c.unicode() < 0x20) c = QLatin1Char('_');
    }
    name = name.trimmed();
    while (name.startsWith(QLatin1Char('\''))) name.remove(0, 1);
    while (name.endsWith(QLatin1Char('\''))) name.chop(1);
    // 31 characters, not cutting a character of two UTF-16 units in half.
    const auto characters = name.toUcs4();
    if (characters.size() > 31) name = QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), 31);
    while (name.endsWith(QLatin1Char('\''))) name.chop(1);
    if (name.isEmpty() || name.compare(QLatin1String("History"), Qt::CaseInsensitive) == 0) name = QStringLiteral("Sheet1");
    return name.toStdString();
}

}  // namespace grey
