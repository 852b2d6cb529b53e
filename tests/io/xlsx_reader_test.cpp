#include "io/xlsx_reader.h"

#include <gtest/gtest.h>

#include "io/data_file.h"
#include "io_test_support.h"

namespace grey {
namespace {

using test::Rows;

std::string fixture(const std::string& name) { return test::xlsx_fixtures() + "/" + name; }

TEST(XlsxReader, ReadsSharedStringsNumbersAndEmptyCells) {
    const XlsxRead read = read_xlsx_sheet(fixture("basic.xlsx"), 0);
    ASSERT_EQ(read.problem, ReadProblem::none);
    EXPECT_EQ(test::rows_of(read.grid), (Rows{{"年份", "产量", "销量"},
                                              {"2019", "105.2", "98"},
                                              {"2020", "110.5"},
                                              {"2021", "0.001", "缺"},
                                              {"2022", "1e-05", "120"}}));
}

TEST(XlsxReader, ListsSheetsAndReadsTheChosenOne) {
    const XlsxSheets sheets = xlsx_sheet_names(fixture("sheets.xlsx"));
    EXPECT_EQ(sheets.names, (std::vector<std::string>{"甲", "乙"}));
    const XlsxRead second = read_xlsx_sheet(fixture("sheets.xlsx"), 1);
    EXPECT_EQ(test::rows_of(second.grid), (Rows{{"说明"}, {}, {"10", "20"}, {}, {"30", "40"}}));
    EXPECT_EQ(read_xlsx_sheet(fixture("sheets.xlsx"), 2).problem, ReadProblem::not_workbook);
}

TEST(XlsxReader, ReadsTheValuesFormulasHadAndInlineStrings) {
    const XlsxRead read = read_xlsx_sheet(fixture("formulas.xlsx"), 0);
    EXPECT_EQ(test::rows_of(read.grid), (Rows{{"值"}, {"2"}, {"3"}, {"5"}, {"50"}, {"文字"}}));
}

TEST(XlsxReader, KeepsAMergedAreasValueInItsFirstCell) {
    const XlsxRead read = read_xlsx_sheet(fixture("merged.xlsx"), 0);
    EXPECT_EQ(test::rows_of(read.grid), (Rows{{"地区", "产量"}, {"东", "1", "2"}, {"", "3", "4"}}));
}

TEST(XlsxReader, RefusesWhatIsNoWorkbook) {
    test::Folder folder;
    test::write_bytes(folder.path("text.xlsx"), "1,2,3\r\n");
    test::write_bytes(folder.path("empty.xlsx"), "");
    EXPECT_EQ(read_data_file(folder.path("text.xlsx")).problem, ReadProblem::not_workbook);
    EXPECT_EQ(read_data_file(folder.path("empty.xlsx")).problem, ReadProblem::empty);
    EXPECT_EQ(xlsx_sheet_names(folder.path("missing.xlsx")).problem, ReadProblem::cannot_open);
}

}  // namespace
}  // namespace grey
