#!/usr/bin/python3
"""Workbooks for the XLSX reader tests, written by an independent writer (openpyxl).

openpyxl stores formulas without the values they had, and strings only inline. Two
workbooks are therefore made by openpyxl and then edited in their zip as a spreadsheet
program saves them: formulas.xlsx gets its cached formula values, basic.xlsx keeps its
strings in a shared string table (one of them in rich-text runs with a phonetic run).
Usage: make_xlsx_fixtures.py FOLDER
"""
import re
import sys
import zipfile
from pathlib import Path

import openpyxl


def save(workbook, path):
    workbook.save(path)


def edit_part(path, part, edit):
    with zipfile.ZipFile(path) as source:
        items = [(info, source.read(info.filename)) for info in source.infolist()]
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as target:
        for info, data in items:
            if info.filename == part:
                data = edit(data.decode("utf-8")).encode("utf-8")
            target.writestr(info, data)


def share_strings(path):
    strings = []

    def to_shared(xml):
        def replace(match):
            strings.append(match.group(2))
            return '<c r="%s" t="s"><v>%d</v></c>' % (match.group(1), len(strings) - 1)

        return re.sub(r'<c r="([A-Z]+\d+)" t="inlineStr"><is><t>(.*?)</t></is></c>', replace, xml)

    edit_part(path, "xl/worksheets/sheet1.xml", to_shared)
    items = []
    for index, text in enumerate(strings):
        if index == 1:  # "产量" in two runs, with a phonetic run that is not part of the text
            items.append('<si><r><t>产</t></r><r><rPr><b/></rPr><t>量</t></r><rPh sb="0" eb="1"><t>chan</t></rPh></si>')
        else:
            items.append("<si><t>%s</t></si>" % text)
    table = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
             '<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="%d" uniqueCount="%d">%s</sst>'
             % (len(strings), len(strings), "".join(items)))
    with zipfile.ZipFile(path, "a") as archive:
        archive.writestr("xl/sharedStrings.xml", table)
    edit_part(path, "[Content_Types].xml", lambda xml: xml.replace(
        "</Types>", '<Override PartName="/xl/sharedStrings.xml" ContentType="application/'
        'vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/></Types>'))
    edit_part(path, "xl/_rels/workbook.xml.rels", lambda xml: xml.replace(
        "</Relationships>", '<Relationship Id="rIdShared" Type="http://schemas.openxmlformats.org/officeDocument/'
        '2006/relationships/sharedStrings" Target="sharedStrings.xml"/></Relationships>'))


def main(folder):
    folder = Path(folder)
    folder.mkdir(parents=True, exist_ok=True)

    # A header row, a label column, numbers, an empty cell and a text among numbers.
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "产量"
    sheet.append(["年份", "产量", "销量"])
    sheet.append(["2019", 105.2, 98])
    sheet.append(["2020", 110.5, None])
    sheet.append(["2021", 0.001, "缺"])
    sheet.append(["2022", 1e-05, 120])
    save(book, folder / "basic.xlsx")
    share_strings(folder / "basic.xlsx")

    # Two sheets; the second has a title line above its table and a skipped row.
    book = openpyxl.Workbook()
    first = book.active
    first.title = "甲"
    for value in (1, 2, 3, 4):
        first.append([value])
    second = book.create_sheet("乙")
    second["A1"] = "说明"
    second["A3"] = 10
    second["B3"] = 20
    second["A5"] = 30
    second["B5"] = 40
    save(book, folder / "sheets.xlsx")

    # Formulas with the values they had when saved; one string written inline.
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "公式"
    sheet["A1"] = "值"
    sheet["A2"] = 2
    sheet["A3"] = 3
    sheet["A4"] = "=A2+A3"
    sheet["A5"] = "=A4*10"
    sheet["A6"] = '="文"&"字"'
    save(book, folder / "formulas.xlsx")

    def cached(xml):
        values = {"A4": ("n", "5"), "A5": ("n", "50"), "A6": ("str", "文字")}
        for ref, (kind, value) in values.items():
            pattern = re.compile(r'<c r="%s"([^>]*)><f>(.*?)</f>(<v\s*/>|<v></v>)?</c>' % ref)
            kind_attribute = ' t="str"' if kind == "str" else ""
            xml, count = pattern.subn(lambda m: '<c r="%s"%s><f>%s</f><v>%s</v></c>' % (ref, kind_attribute, m.group(2), value), xml)
            assert count == 1, (ref, xml)
        return xml

    edit_part(folder / "formulas.xlsx", "xl/worksheets/sheet1.xml", cached)

    # Merged cells: a header over two columns, a label over two rows.
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "合并"
    sheet.append(["地区", "产量", None])
    sheet.append(["东", 1, 2])
    sheet.append([None, 3, 4])
    sheet.merge_cells("B1:C1")
    sheet.merge_cells("A2:A3")
    save(book, folder / "merged.xlsx")


if __name__ == "__main__":
    main(sys.argv[1])
