#pragma once
// The command line's own messages: source texts in the context "CommandLine", shown in the
// interface language; %1, %2, ... stand for names and numbers.
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/translatable.h"

namespace grey::cli {

// The text of a source text in the interface language, its %1.. filled.
std::string say(const char* source, std::initializer_list<std::string_view> arguments = {});

namespace text {
inline constexpr const char* cannot_open = QT_TRANSLATE_NOOP("CommandLine", "%1：无法打开该文件。");
inline constexpr const char* empty_file = QT_TRANSLATE_NOOP("CommandLine", "%1：文件中没有数据。");
inline constexpr const char* not_text = QT_TRANSLATE_NOOP("CommandLine", "%1：不是CSV、TSV或XLSX文件（含有二进制字节）。");
inline constexpr const char* unknown_kind = QT_TRANSLATE_NOOP("CommandLine", "%1：不是CSV、TSV或XLSX文件（扩展名应为.csv、.tsv、.txt或.xlsx）。");
inline constexpr const char* not_workbook = QT_TRANSLATE_NOOP("CommandLine", "%1：不是可读的XLSX工作簿。");
inline constexpr const char* too_large = QT_TRANSLATE_NOOP("CommandLine", "%1：文件超出读取限制。");
inline constexpr const char* bad_cell = QT_TRANSLATE_NOOP("CommandLine", "%1：单元格%2无法读取。");
inline constexpr const char* no_sheet = QT_TRANSLATE_NOOP("CommandLine", "%1：没有名为“%2”的工作表。");
inline constexpr const char* no_numbers = QT_TRANSLATE_NOOP("CommandLine", "%1：文件中没有数值序列。");
inline constexpr const char* ragged_row = QT_TRANSLATE_NOOP("CommandLine", "%1：第%2行有%3个字段，而第一行有%4个。");
inline constexpr const char* columns_too_large = QT_TRANSLATE_NOOP(
    "CommandLine", "%1：按列读取时序列要到文件末尾才完整，读到的数都须存放在内存中；已读%2个数，再读下去约需%3 MB，而只有约%4 MB可用；请用--by rows逐行读取。");
inline constexpr const char* open_quote = QT_TRANSLATE_NOOP("CommandLine", "%1：第%2行开始的引号到文件末尾仍未闭合。");
inline constexpr const char* not_a_number = QT_TRANSLATE_NOOP("CommandLine", "第%1行第%2列：“%3”不是数。");
inline constexpr const char* empty_inside = QT_TRANSLATE_NOOP("CommandLine", "第%1行第%2列：序列中间的空单元格。");
inline constexpr const char* cell_not_a_number = QT_TRANSLATE_NOOP("CommandLine", "单元格%1：“%2”不是数。");
inline constexpr const char* cell_empty_inside = QT_TRANSLATE_NOOP("CommandLine", "单元格%1：序列中间的空单元格。");
inline constexpr const char* no_values = QT_TRANSLATE_NOOP("CommandLine", "序列中没有数据。");
inline constexpr const char* too_few = QT_TRANSLATE_NOOP("CommandLine", "%1至少需要%2个数据，该序列只有%3个。");
inline constexpr const char* refused_series = QT_TRANSLATE_NOOP("CommandLine", "序列“%1”：%2");
inline constexpr const char* no_such_series = QT_TRANSLATE_NOOP("CommandLine", "输入中没有序列“%1”。");
inline constexpr const char* cannot_write = QT_TRANSLATE_NOOP("CommandLine", "%1：无法写入该文件。");
inline constexpr const char* too_many_rows = QT_TRANSLATE_NOOP("CommandLine", "结果有%1行，超出一个工作表的行数；请用--format csv。");
inline constexpr const char* progress = QT_TRANSLATE_NOOP("CommandLine", "已处理%1个序列…");
inline constexpr const char* exists = QT_TRANSLATE_NOOP("CommandLine", "%1：文件已存在；请用--force覆盖它。");
}  // namespace text

}  // namespace grey::cli
