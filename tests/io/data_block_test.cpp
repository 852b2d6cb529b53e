#include "io/data_block.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>

#include "io/delimited_reader.h"

namespace grey {
namespace {

TEST(CellNumber, ReadsPlainNumbersOnly) {
    struct Case {
        const char* text;
        bool decimal_comma;
        std::optional<double> value;
    } cases[] = {
        {"105.2", false, 105.2}, {" -3 ", false, -3.0}, {"+.5", false, 0.5}, {"1e-05", false, 1e-05}, {"2E3", false, 2000.0},
        {"105,2", true, 105.2},  {"105,2", false, std::nullopt}, {"1,234.5", true, std::nullopt}, {"", false, std::nullopt},
        {"abc", false, std::nullopt}, {"1e999", false, std::nullopt}, {"5kg", false, std::nullopt}, {"1e", false, std::nullopt},
        {".", false, std::nullopt}, {"nan", false, std::nullopt}, {"inf", false, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(cell_number(c.text, c.decimal_comma), c.value) << c.text;
}

// The reading of a cell in its first, simplest form: trim, check the shape on a copy
// with the comma turned into a point, convert.
std::optional<double> simple_cell_number(std::string_view text, bool decimal_comma) {
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string_view::npos) return std::nullopt;
    std::string plain(text.substr(first, text.find_last_not_of(" \t\r\n\f\v") - first + 1));
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t i = 0, digits = 0;
    if (i < plain.size() && (plain[i] == '+' || plain[i] == '-')) ++i;
    while (i < plain.size() && digit(plain[i])) ++i, ++digits;
    if (i < plain.size() && (plain[i] == '.' || (decimal_comma && plain[i] == ','))) {
        plain[i++] = '.';
        while (i < plain.size() && digit(plain[i])) ++i, ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (i < plain.size() && (plain[i] == 'e' || plain[i] == 'E')) {
        ++i;
        if (i < plain.size() && (plain[i] == '+' || plain[i] == '-')) ++i;
        std::size_t exponent_digits = 0;
        while (i < plain.size() && digit(plain[i])) ++i, ++exponent_digits;
        if (exponent_digits == 0) return std::nullopt;
    }
    if (i != plain.size()) return std::nullopt;
    double value = 0;
    const char* start = plain.data() + (plain[0] == '+' ? 1 : 0);
    const auto result = std::from_chars(start, plain.data() + plain.size(), value);
    if (result.ec != std::errc() || !std::isfinite(value)) return std::nullopt;
    return value;
}

TEST(CellNumber, ReadsAsTheSimpleReadingDoesOnRandomCells) {
    std::mt19937 random(1230);
    const std::string pieces[] = {"0", "7", "12", ".", ",", "+", "-", "e", "E", " ", "\t", "x", "e308", "e-320",
                                  std::string(310, '9'), "0." + std::string(305, '0') + "1"};
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1), count(0, 6);
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        for (std::size_t k = count(random); k > 0; --k) text += pieces[pick(random)];
        for (const bool comma : {false, true}) {
            const std::optional<double> expected = simple_cell_number(text, comma);
            EXPECT_EQ(cell_number(text, comma), expected) << text;
            EXPECT_EQ(is_cell_number(text, comma), expected.has_value()) << text;
        }
    }
}

DataBlock block_of(const std::string& csv, CellGrid& grid) {
    DelimitedRead read = read_delimited_bytes(csv, DelimitedKind::csv);
    grid = std::move(read.grid);
    return find_data_block(grid, read.separator == Separator::semicolon);
}

TEST(DataBlock, SetsApartTheHeaderRowAndTheLabelColumn) {
    struct Case {
        const char* name;
        std::string csv;
        bool header, label;
        std::vector<std::string> headers;
        std::vector<std::size_t> numeric;
        std::string rows;
    } cases[] = {
        {"a bare column", "1\r\n2\r\n3\r\n", false, false, {""}, {0}, "1\r\n2\r\n3"},
        {"headers over numbers", "甲,乙\r\n1,2\r\n3,4\r\n", true, false, {"甲", "乙"}, {0, 1}, "1,2\r\n3,4"},
        {"labels and headers", "年份,产量\r\n二〇一九,105.2\r\n二〇二〇,110\r\n", true, true, {"产量"}, {0}, "105.2\r\n110"},
        {"years as a numeric column", "年份,产量\r\n2019,105.2\r\n2020,110\r\n", true, false, {"年份", "产量"}, {0, 1},
         "2019,105.2\r\n2020,110"},
        {"a title line above the table", "某地产量\r\n\r\nk,v\r\n1,2\r\n", true, false, {"k", "v"}, {0, 1}, "1,2"},
        {"the table ends at an empty line", "1,2\r\n3,4\r\n\r\n参数,值\r\na,5\r\n", false, false, {"", ""}, {0, 1}, "1,2\r\n3,4"},
        {"a text among numbers stays in its place", "v\r\n1\r\n缺\r\n3\r\n", true, false, {"v"}, {0}, "1\r\n缺\r\n3"},
        {"decimal commas of a semicolon file", "x;y\r\n1,5;2\r\n", true, false, {"x", "y"}, {0, 1}, "1.5,2"},
        {"one row of numbers", "1,2,3,4\r\n", false, false, {"", "", "", ""}, {0, 1, 2, 3}, "1,2,3,4"},
        // The header's cells are not counted with the cells below them.
        {"a number over the label column", "2019,v\r\n甲,1\r\n2,3\r\n", true, true, {"v"}, {0}, "1\r\n3"},
        {"a number over a column of texts", "名称,2019\r\n甲,x\r\n乙,y\r\n丙,1\r\n", true, true, {"2019"}, {}, "x\r\ny\r\n1"},
    };
    for (const Case& c : cases) {
        CellGrid grid;
        const DataBlock block = block_of(c.csv, grid);
        EXPECT_EQ(block.header_row, c.header) << c.name;
        EXPECT_EQ(block.label_column, c.label) << c.name;
        EXPECT_EQ(block.headers, c.headers) << c.name;
        EXPECT_EQ(block.numeric_columns, c.numeric) << c.name;
        EXPECT_EQ(row_lines(block), c.rows) << c.name;
    }
}

TEST(DataBlock, GivesAColumnOrTheOnlyRowToABox) {
    CellGrid grid;
    const DataBlock block = block_of("a,b\r\n1,4\r\n2,\r\n3,\r\n", grid);
    EXPECT_EQ(column_lines(block, 0), "1\r\n2\r\n3");
    EXPECT_EQ(column_lines(block, 1), "4");  // up to its last value
    EXPECT_EQ(block_values(block, 0), (std::vector<std::string>{"1", "2", "3"}));
    CellGrid row_grid;
    const DataBlock row = block_of("1;2,5;3\r\n", row_grid);
    EXPECT_EQ(block_values(row, 0), (std::vector<std::string>{"1", "2.5", "3"}));
}

TEST(DataBlock, FindsNoNumbersInText) {
    CellGrid grid;
    EXPECT_EQ(block_of("甲,乙\r\n丙,丁\r\n", grid).numbers, 0u);
}

}  // namespace
}  // namespace grey

namespace grey {
namespace {

TEST(DataBlock, TellsProgressAndStopsWhenCancelled) {
    std::string csv = "v\r\n";
    for (int i = 0; i < 100000; ++i) csv += std::to_string(i) + "\r\n";
    CellGrid grid = read_delimited_bytes(csv, DelimitedKind::csv).grid;
    std::size_t calls = 0;
    EXPECT_EQ(find_data_block(grid, false, [&](std::uint64_t, std::uint64_t) { return ++calls < 2; }).numbers, 0u);
    calls = 0;
    EXPECT_EQ(find_data_block(grid, false, [&](std::uint64_t done, std::uint64_t total) {
                  EXPECT_LE(done, total);
                  ++calls;
                  return true;
              }).numbers,
              100000u);
    EXPECT_GT(calls, 2u);
}

}  // namespace
}  // namespace grey

namespace grey {
namespace {

// Many short runs of text rows before the numbers: each run's search ends at its empty row
// (the search in pieces looks only a little beyond it), and the numbers are found.
TEST(DataBlock, FindsTheNumbersAfterManyRunsOfText) {
    std::string csv;
    for (int i = 0; i < 100000; ++i) csv += "note\r\n\r\n";
    csv += "v\r\n1\r\n2\r\n";
    const CellGrid grid = read_delimited_bytes(csv, DelimitedKind::csv).grid;
    const DataBlock block = find_data_block(grid, false, [](std::uint64_t, std::uint64_t) { return true; });
    EXPECT_EQ(block.top, 200001u);
    EXPECT_EQ(block.rows, 2u);
    EXPECT_TRUE(block.header_row);
}

}  // namespace
}  // namespace grey
