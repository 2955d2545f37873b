#!/usr/bin/env python3
"""Reads a workbook the system wrote (BIFF8 in a compound file) with xlrd and compares it with what
is expected.

usage: xls_check.py <file.Xls> <expected JSON>

The JSON may name: "sheet" (the first sheet's name), "rows" (its row count), "cells" ({"row,col":
text}), "widths" ({"col": width in 1/256 characters}), "fonts" ({"row,col": [height, weight,
face]}), "fills" ({"row,col": pattern colour index, or null for no fill}), "borders" ({"row,col":
[left, right, top, bottom] line styles}) and "formats" ({"row,col": number format}). Prints what
the workbook holds for each named item and what differs.
Exit code 0 = as expected, 1 = something differs (printed), 2 = no xlrd, 3 = no file.
"""
import json
import os
import sys


def main(argv):
    if len(argv) < 3:
        print(__doc__)
        return 3
    try:
        import xlrd
    except ImportError:
        print("python3-xlrd is not installed")
        return 2
    if not os.path.isfile(argv[1]):
        print("cannot read %s" % argv[1])
        return 3
    expected = json.loads(argv[2])
    book = xlrd.open_workbook(argv[1], formatting_info=True)
    sheet = book.sheet_by_index(0)
    differs = []

    def check(what, got, want):
        print("%s: %r" % (what, got))
        if got != want:
            differs.append("%s: %r, expected %r" % (what, got, want))

    def at(key):
        row, col = (int(v) for v in key.split(","))
        return row, col

    def xf(row, col):
        return book.xf_list[sheet.cell_xf_index(row, col)]

    if "sheet" in expected:
        check("sheet", sheet.name, expected["sheet"])
    if "rows" in expected:
        check("rows", sheet.nrows, expected["rows"])
    for key, text in expected.get("cells", {}).items():
        row, col = at(key)
        check("cell " + key, sheet.cell_value(row, col) if row < sheet.nrows and col < sheet.ncols else None, text)
    for key, width in expected.get("widths", {}).items():
        info = sheet.colinfo_map.get(int(key))
        check("width " + key, info.width if info else None, width)
    for key, font in expected.get("fonts", {}).items():
        f = book.font_list[xf(*at(key)).font_index]
        check("font " + key, [f.height, f.weight, f.name][: len(font)], font)
    for key, fill in expected.get("fills", {}).items():
        b = xf(*at(key)).background
        check("fill " + key, b.pattern_colour_index if b.fill_pattern == 1 else None, fill)
    for key, lines in expected.get("borders", {}).items():
        b = xf(*at(key)).border
        check("borders " + key, [b.left_line_style, b.right_line_style, b.top_line_style, b.bottom_line_style], lines)
    for key, number in expected.get("formats", {}).items():
        x = xf(*at(key))
        check("format " + key, book.format_map[x.format_key].format_str, number)
    for d in differs:
        print("DIFFERS " + d)
    return 1 if differs else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
