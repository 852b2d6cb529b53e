#include "io/delimited_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include "io/data_file.h"
#include "io_test_support.h"

namespace grey {
namespace {

using test::Rows;

struct SplitCase {
    const char* name;
    std::string bytes;
    DelimitedKind kind;
    Separator separator;
    Rows rows;
};

TEST(DelimitedReader, SplitsCellsByRfc4180) {
    const SplitCase cases[] = {
        {"commas and CR LF", "a,b\r\n1,2\r\n", DelimitedKind::csv, Separator::comma, {{"a", "b"}, {"1", "2"}}},
        {"LF and a last line without end", "1,2\n3,4", DelimitedKind::csv, Separator::comma, {{"1", "2"}, {"3", "4"}}},
        {"CR alone ends a line", "1\r2\r", DelimitedKind::csv, Separator::comma, {{"1"}, {"2"}}},
        {"quoted separators, quotes and line ends", "\"a,b\",\"say \"\"hi\"\"\",\"two\r\nlines\"\r\n", DelimitedKind::csv,
         Separator::comma, {{"a,b", "say \"hi\"", "two\r\nlines"}}},
        {"empty cells keep their place", ",x,\r\n", DelimitedKind::csv, Separator::comma, {{"", "x", ""}}},
        {"an empty line is a row without cells", "1\r\n\r\n2\r\n", DelimitedKind::csv, Separator::comma, {{"1"}, {}, {"2"}}},
        {"semicolons when the first line has more of them", "a;b;c,d\r\n1,5;2;3\r\n", DelimitedKind::csv, Separator::semicolon,
         {{"a", "b", "c,d"}, {"1,5", "2", "3"}}},
        {"tabs in a text file", "a\tb\n1\t\t3\n", DelimitedKind::tab_or_blanks, Separator::tab, {{"a", "b"}, {"1", "", "3"}}},
        {"runs of blanks in a text file", "  1   2  \n3 4\n", DelimitedKind::tab_or_blanks, Separator::blanks, {{"1", "2"}, {"3", "4"}}},
        {"a byte order mark is not text", "\xEF\xBB\xBFk,v\r\n", DelimitedKind::csv, Separator::comma, {{"k", "v"}}},
    };
    for (const SplitCase& c : cases) {
        const DelimitedRead read = read_delimited_bytes(c.bytes, c.kind);
        EXPECT_EQ(read.problem, ReadProblem::none) << c.name;
        EXPECT_EQ(read.separator, c.separator) << c.name;
        EXPECT_EQ(test::rows_of(read.grid), c.rows) << c.name;
    }
}

TEST(DelimitedReader, TakesUtf8WithOrWithoutBomAndGb18030Otherwise) {
    struct Case {
        std::string bytes;
        TextEncoding encoding;
    } cases[] = {
        {"年份,产量\r\n", TextEncoding::utf8},
        {"\xEF\xBB\xBF年份,产量\r\n", TextEncoding::utf8_with_bom},
        {"\xC4\xEA\xB7\xDD,\xB2\xFA\xC1\xBF\r\n", TextEncoding::gb18030},  // 年份,产量 in GB18030
    };
    for (const Case& c : cases) {
        const DelimitedRead read = read_delimited_bytes(c.bytes, DelimitedKind::csv);
        EXPECT_EQ(read.encoding, c.encoding);
        EXPECT_EQ(test::rows_of(read.grid), (Rows{{"年份", "产量"}}));
    }
}

// A large text is checked in pieces whose ends fall inside characters: the pieces find what
// one pass finds, whatever bad byte stands wherever.
TEST(TextEncoding, ChecksUtf8InPiecesAsInOnePass) {
    std::string text;
    while (text.size() < (12u << 20)) text += "产量,\xF0\x9F\x98\x80\r\n";  // three, four and one byte a character
    EXPECT_TRUE(is_valid_utf8_in_pieces(text));
    struct Case {
        const char* name;
        std::string bytes;  // put in at each place
    } cases[] = {
        {"a lone continuation byte", "\x80"},
        {"a lead byte without its continuation", "\xE4"},
        {"four continuation bytes", "\x80\x80\x80\x80"},
        {"a byte of no character", "\xFF"},
        {"a surrogate", "\xED\xA0\x80"},
    };
    // Where the pieces of two or three cores end, and just after.
    std::vector<std::size_t> places;
    for (const std::size_t parts : {2, 3}) {
        for (std::size_t p = 1; p < parts; ++p) {
            for (const std::size_t shift : {0, 1, 2, 3}) places.push_back(text.size() * p / parts + shift);
        }
    }
    for (const Case& c : cases) {
        for (const std::size_t at : places) {
            const std::string kept = text.substr(at, c.bytes.size());
            text.replace(at, c.bytes.size(), c.bytes);
            ASSERT_EQ(is_valid_utf8_in_pieces(text), is_valid_utf8(text)) << c.name << " at " << at;
            text.replace(at, c.bytes.size(), kept);
        }
        ASSERT_FALSE(is_valid_utf8_in_pieces(text + c.bytes)) << c.name << " at the end";
    }
}

TEST(DelimitedReader, RefusesEmptyBinaryAndMissingFiles) {
    test::Folder folder;
    test::write_bytes(folder.path("empty.csv"), "");
    test::write_bytes(folder.path("blank.csv"), " \r\n\r\n");
    std::string binary = "\x89PNG\r\n\x1A\n";
    binary.append(std::string("\0\0\0\rIHDR\0\0\x01\0", 12));
    test::write_bytes(folder.path("picture.csv"), binary);
    EXPECT_EQ(read_delimited_file(folder.path("empty.csv"), DelimitedKind::csv).problem, ReadProblem::empty);
    EXPECT_EQ(read_delimited_file(folder.path("blank.csv"), DelimitedKind::csv).problem, ReadProblem::empty);
    EXPECT_EQ(read_delimited_file(folder.path("picture.csv"), DelimitedKind::csv).problem, ReadProblem::not_text);
    // Chosen, then gone before it is read.
    test::write_bytes(folder.path("gone.csv"), "1\r\n");
    std::remove(folder.path("gone.csv").c_str());
    EXPECT_EQ(read_delimited_file(folder.path("gone.csv"), DelimitedKind::csv).problem, ReadProblem::cannot_open);
    EXPECT_EQ(read_data_file(folder.path("gone.xlsx")).problem, ReadProblem::cannot_open);
}

// A named pipe has no size to read in chunks: it is read to its end.
TEST(DelimitedReader, ReadsANamedPipeToItsEnd) {
    test::Folder folder;
    const std::string path = folder.path("piped.csv");
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    // A reading that stopped early must fail the test, not end it by a write to a closed pipe.
    const auto pipe_signal = std::signal(SIGPIPE, SIG_IGN);
    std::thread writer([&] {
        std::FILE* pipe = std::fopen(path.c_str(), "wb");
        if (!pipe) return;
        for (int i = 0; i < 200000; ++i) std::fputs("1,2\r\n", pipe);  // more than a pipe holds at once
        std::fclose(pipe);
    });
    const DelimitedRead read = read_delimited_file(path, DelimitedKind::csv);
    writer.join();
    std::signal(SIGPIPE, pipe_signal);
    ASSERT_EQ(read.problem, ReadProblem::none);
    EXPECT_EQ(read.grid.rows(), 200000u);
    EXPECT_EQ(read.grid.cell(199999, 1), "2");
}

// A file of 200 MB: progress comes in steady steps and Cancel stops the reading.
TEST(DelimitedReader, ReportsProgressOnLargeFilesAndCancels) {
    test::Folder folder;
    const std::string path = folder.path("large.csv");
    {
        std::string line = "12345.678,23456.789,34567.891,45678.912,56789.123\r\n";
        std::string piece;
        for (int i = 0; i < 20000; ++i) piece += line;
        std::FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        for (std::size_t written = 0; written < 200u << 20; written += piece.size()) std::fwrite(piece.data(), 1, piece.size(), file);
        std::fclose(file);
    }
    std::vector<std::uint64_t> seen;
    const DelimitedRead read = read_delimited_file(path, DelimitedKind::csv, [&](std::uint64_t done, std::uint64_t total) {
        seen.push_back(done);
        EXPECT_LE(done, total);
        return done < total * 3 / 4;  // Cancel in the splitting half
    });
    EXPECT_EQ(read.problem, ReadProblem::cancelled);
    EXPECT_EQ(read.grid.rows(), 0u);
    ASSERT_GT(seen.size(), 100u);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

}  // namespace
}  // namespace grey

namespace grey {
namespace {

// A text without quotes is split in pieces on several cores; the same text with a quoted
// line after it is split in one pass. Both give the same rows, also across lone CRs, empty
// lines, blank cells, ragged rows and blank-separated lines.
TEST(DelimitedReader, PiecesSplitAsOnePass) {
    // Line ends of every kind (CR, LF, CR LF, LF CR, CR CR LF), empty lines and empty cells.
    const std::vector<std::string> comma_lines = {"1,2,3\r\n", "4,,\r\n", "\r\n", "x\r", "5, 6 ,7,8\n", ",\n", "  \r\n", "\n\r", "a\r\r\n"};
    const std::vector<std::string> tab_lines = {"1 2  3\n", "  4\t5 \n", "\n", "6\r\n", "7 \r", "\t\r\r\n"};
    const std::vector<std::string> blank_lines = {"1 2  3\n", "  4  5 \n", "\n", "6\r\n", "7 \r", " \r\r\n", "8\n\r"};
    for (const auto* kinds : {&comma_lines, &tab_lines, &blank_lines}) {
        const std::vector<std::string>& lines = *kinds;
        const bool blanks = kinds != &comma_lines;
        std::string text;
        for (std::size_t i = 0; text.size() < (3u << 20); ++i) text += lines[(i * 5) % lines.size()];
        text += blanks ? "9 8" : "9,8,";  // a last line without its end
        const DelimitedKind kind = blanks ? DelimitedKind::tab_or_blanks : DelimitedKind::csv;
        const DelimitedRead pieces = read_delimited_bytes(text, kind);
        const DelimitedRead one_pass = read_delimited_bytes(text + "\n\"q\"", kind);
        ASSERT_EQ(pieces.problem, ReadProblem::none);
        ASSERT_EQ(pieces.grid.rows() + 1, one_pass.grid.rows());
        EXPECT_EQ(pieces.grid.columns(), one_pass.grid.columns());
        ASSERT_EQ(pieces.grid.stored_cells() + 1, one_pass.grid.stored_cells());
        for (std::size_t r = 0; r < pieces.grid.rows(); ++r) {
            ASSERT_EQ(pieces.grid.end_stored(r), one_pass.grid.end_stored(r)) << r;
            ASSERT_EQ(pieces.grid.cells_in_row(r), one_pass.grid.cells_in_row(r)) << r;
        }
        for (std::size_t i = 0; i < pieces.grid.stored_cells(); ++i) {
            ASSERT_EQ(pieces.grid.stored_text(i), one_pass.grid.stored_text(i)) << i;
            ASSERT_EQ(pieces.grid.stored_column(i), one_pass.grid.stored_column(i)) << i;
        }
    }
}

}  // namespace
}  // namespace grey
