// A heading drawn with the stops of its list stands over its columns: every column begins at
// the same x in the heading and in each row, whichever of the two is wider.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>

#include "shell/column_stops.h"

namespace grey {
namespace {

// Where the text of column `column` begins when the line is drawn with the stops.
qreal column_start(const QFont& font, const QString& line, qsizetype column, const QList<qreal>& stops) {
    const QStringList cells = line.split(u'\t');
    return tabbed_width(font, cells.mid(0, column).join(u'\t') + u'\t', stops);
}

TEST(ColumnStops, HeadingsAndRowsBeginEachColumnAtTheSameX) {
    const QFont font = QApplication::font();
    const struct {
        const char* heading;
        std::vector<const char*> rows;
    } cases[] = {
        // A heading far wider than its cells (the fault: it ran over the next column).
        {"Alternative\tr+\tGrey relational TOPSIS closeness\tTOPSIS closeness\tRank", {"A\t0.704356\t0.55239\t0.559612\t1", "B\t0.5\t0.5\t0.5\t4"}},
        // Cells wider than their headings, and a row of fewer bytes that draws wider.
        {"n\tx\ty", {"a rather long name\t123456789.123456\t1", "WWWW\t1\t2"}},
    };
    for (const auto& c : cases) {
        RowList rows;
        for (const char* row : c.rows) rows.add(row);
        const QString heading = QString::fromUtf8(c.heading);
        const QList<qreal> stops = column_stops(font, heading, font, rows);
        ASSERT_EQ(stops.size(), heading.count(u'\t')) << c.heading;
        for (qsizetype column = 1; column <= stops.size(); ++column) {
            const qreal start = column_start(font, heading, column, stops);
            EXPECT_DOUBLE_EQ(start, stops[column - 1]) << c.heading << " column " << column;
            for (const char* row : c.rows)
                EXPECT_DOUBLE_EQ(column_start(font, QString::fromUtf8(row), column, stops), start) << row << " column " << column;
        }
    }
}

TEST(ColumnStops, NoRowsAndNoTabsGiveNoStops) {
    EXPECT_TRUE(column_stops(QApplication::font(), "only", QApplication::font(), RowList{}).isEmpty());
}

}  // namespace
}  // namespace grey
