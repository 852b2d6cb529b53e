#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QProcess>
#include <QSvgGenerator>
#include <QPainter>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "io/latex_export.h"
#include "io/report.h"
#include "io/report_contents.h"

namespace grey {
namespace {

Report model_report() {
    Table fit{"模拟值、残差和相对误差", {"k", "原始数据", "残差"}, {{number_cell("1"), number_cell("2.874"), text_cell("")},
                                                    {number_cell("2"), number_cell("3.278"), number_cell("-0.066191")}},
              TablePart::fit};
    Table parameters{"参数", {"参数", "值"}, {{text_cell("a"), number_cell("-0.042905")},
                                          {text_cell("时间响应函数"), text_cell("x(k+1)= 73.263568exp( .042905*k)- 70.389568")}},
                     TablePart::parameters};
    Table checks{"模型检验", {"模型检验", "结果"}, {{text_cell("残差检验"), text_cell("平均相对误差1.476684%，二级")},
                                             {text_cell("关联度检验"), text_cell("ε=0.997713，一级")}},
                 TablePart::checks};
    ModelEquation equation{"GM(1,1)", {{"a = b", "a = b"}, {"x(k+1)=1", "x(k+1)= 1"}}, {"Xi为xi的累加序列"}};
    return Report{"m个数据GM", QDate(2026, 12, 30), {fit, parameters, checks}, {}, {}, equation, "GM(1,1)，6个数据"};
}

TEST(LatexExport, TablesAreBooktabsWithCaptionsLabelsAndTheShownTexts) {
    const std::string latex = latex_tables(model_report().tables, "m_gm11");
    EXPECT_TRUE(latex.starts_with("% \\usepackage{booktabs}\n"));
    EXPECT_NE(latex.find("\\begin{table}[htbp]\n\\centering\n\\caption{模拟值、残差和相对误差}\\label{tab:m_gm11-1}\n"
                         "\\begin{tabular}{rrr}\n\\toprule\nk & 原始数据 & 残差 \\\\\n\\midrule\n1 & 2.874 &  \\\\\n"
                         "2 & 3.278 & $-$0.066191 \\\\\n\\bottomrule\n\\end{tabular}\n\\end{table}\n"),
              std::string::npos)
        << latex;
    EXPECT_NE(latex.find("时间响应函数 & x(k+1)= 73.263568exp( .042905*k)- 70.389568 \\\\"), std::string::npos);
    EXPECT_NE(latex.find("平均相对误差1.476684\\%，二级"), std::string::npos);
    EXPECT_NE(latex.find("\\ensuremath{\\varepsilon}=0.997713"), std::string::npos);
    EXPECT_NE(latex.find("\\label{tab:m_gm11-3}"), std::string::npos);
}

TEST(LatexExport, SpecialCharactersAreEscapedAndLongTablesBreakAcrossPages) {
    EXPECT_EQ(latex_text("a_b & 50% #1 {x} $ ~ ^ \\"), "a\\_b \\& 50\\% \\#1 \\{x\\} \\$ \\textasciitilde{} \\textasciicircum{} \\textbackslash{}");
    // The ideals' signs, which the text font lacks.
    EXPECT_EQ(latex_text("r⁺ r⁻"), "r\\ensuremath{^{+}} r\\ensuremath{^{-}}");
    Table series{"生成序列", {"k", "生成值"}, {}};
    for (int k = 1; k <= 41; ++k) series.rows.push_back({number_cell(std::to_string(k)), number_cell(".5")});
    const std::string latex = latex_tables({series}, "m_buffer");
    EXPECT_TRUE(latex.starts_with("% \\usepackage{booktabs} \\usepackage{longtable}\n"));
    EXPECT_NE(latex.find("\\begin{longtable}{rr}\n\\caption{生成序列}\\label{tab:m_buffer-1}\\\\\n\\toprule\nk & 生成值 \\\\\n\\midrule\n"
                         "\\endfirsthead\n"),
              std::string::npos);
    EXPECT_NE(latex.find("41 & 0.5 \\\\\n\\end{longtable}"), std::string::npos);
}

TEST(LatexExport, TheDocumentHasTheTitleTheAlignedEquationsAndItsNotes) {
    const std::string latex = latex_document(model_report(), "m_gm11");
    EXPECT_TRUE(latex.starts_with("\\documentclass[UTF8,zihao=5]{ctexart}\n"));
    EXPECT_NE(latex.find("\\title{m个数据GM：GM(1,1)，6个数据}"), std::string::npos);
    EXPECT_NE(latex.find("\\begin{align*}\na &= b \\\\\nx(k+1)&=1\n\\end{align*}\n\\noindent Xi为xi的累加序列\n"), std::string::npos);
    EXPECT_EQ(latex.find("% \\usepackage"), std::string::npos);
    EXPECT_TRUE(latex.ends_with("\\end{document}\n"));
}

// The report's parts left out as the user chose; tables of other results always stay.
TEST(ReportContents, PartsLeftOutAreGoneAndOthersStay) {
    Report report = model_report();
    report.tables.push_back({"其他", {"x"}, {{text_cell("1")}}});
    report.chart_svg = "<svg/>";
    EXPECT_EQ(report_parts(report), (std::vector<ReportPart>{ReportPart::parameters, ReportPart::equation, ReportPart::fit,
                                                             ReportPart::checks, ReportPart::chart}));
    const Report kept = report_without(report, {ReportPart::fit, ReportPart::equation, ReportPart::chart, ReportPart::data});
    ASSERT_EQ(kept.tables.size(), 3u);
    EXPECT_EQ(kept.tables[0].name, "参数");
    EXPECT_EQ(kept.tables[2].name, "其他");
    EXPECT_FALSE(kept.equation);
    EXPECT_TRUE(kept.chart_svg.isEmpty());
    for (ReportPart part : all_report_parts) EXPECT_EQ(report_part_of_key(report_part_key(part)), part);
    EXPECT_FALSE(report_part_of_key("tables"));
}

// The sections read the equation and the parameters first, then the chart, then the rest.
TEST(Report, TheChartComesAfterTheParametersAndTheTitleNamesModelAndData) {
    Report report = model_report();
    report.chart_svg = "<svg/>";
    const auto sections = report_sections(report);
    ASSERT_EQ(sections.size(), 5u);
    EXPECT_EQ(sections[0].kind, ReportSection::Kind::equation);
    EXPECT_EQ(sections[1].table->name, "参数");
    EXPECT_EQ(sections[2].kind, ReportSection::Kind::chart);
    EXPECT_EQ(sections[3].table->name, "模拟值、残差和相对误差");
    EXPECT_EQ(report_title(report), "m个数据GM：GM(1,1)，6个数据  2026-12-30");
}

QByteArray line_svg() {
    QBuffer buffer;
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(160, 90));
    svg.setViewBox(QRect(0, 0, 160, 90));
    QPainter painter(&svg);
    painter.drawLine(0, 0, 160, 90);
    painter.end();
    return buffer.data();
}

// The document's content.xml, read by another program's zip reader.
QString odt_content(const QByteArray& odt, const QString& folder) {
    const QString path = folder + "/report.odt";
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(odt);
    file.close();
    QProcess python;
    python.start("python3", {"-c", "import sys, zipfile; z = zipfile.ZipFile(sys.argv[1]); "
                                   "print(' '.join(n for n in z.namelist() if n.startswith('Pictures/')) + '\\n' + "
                                   "z.read('content.xml').decode())",
                             path});
    EXPECT_TRUE(python.waitForFinished(20000));
    return QString::fromUtf8(python.readAllStandardOutput());
}

TEST(Report, TheOdtDocumentHoldsRealTablesWithTheShownTextsAndTheChartAsAPicture) {
    Report report = model_report();
    report.chart_svg = line_svg();
    QBuffer odt;
    odt.open(QIODevice::WriteOnly);
    ASSERT_TRUE(write_report_odt(report, odt));
    EXPECT_TRUE(odt.data().startsWith("PK"));
    QTemporaryDir folder;
    const QString content = odt_content(odt.data(), folder.path());
    EXPECT_TRUE(content.startsWith("Pictures/")) << content.left(200).toStdString();
    EXPECT_EQ(content.count("<table:table "), 3);
    for (const char* shown : {">-0.066191<", ">x(k+1)= 73.263568exp( .042905*k)- 70.389568<", ">平均相对误差1.476684%，二级<", ">模型方程<"}) {
        EXPECT_TRUE(content.contains(QString::fromUtf8(shown))) << shown;
    }
    EXPECT_TRUE(content.contains("<draw:image"));
}

}  // namespace
}  // namespace grey
