#!/usr/bin/python3
"""Reads an .xlsx workbook back from its XML, as a spreadsheet would, and
prints what it holds as JSON: the first sheet's cells row by row, each as
{"number": value} or {"text": value}, and for each chart its kind, the
logarithm bases of its axes and the number of its series.
Usage: read_workbook.py FILE.xlsx"""

import json
import re
import sys
import zipfile
import xml.etree.ElementTree as ElementTree

MAIN = "{http://schemas.openxmlformats.org/spreadsheetml/2006/main}"
CHART = "{http://schemas.openxmlformats.org/drawingml/2006/chart}"


def column_index(reference):
    letters = re.match(r"[A-Z]+", reference).group(0)
    index = 0
    for letter in letters:
        index = index * 26 + ord(letter) - ord("A") + 1
    return index - 1


def shared_strings(book):
    if "xl/sharedStrings.xml" not in book.namelist():
        return []
    root = ElementTree.fromstring(book.read("xl/sharedStrings.xml"))
    return ["".join(t.text or "" for t in item.iter(MAIN + "t")) for item in root]


def sheet_rows(book, strings):
    root = ElementTree.fromstring(book.read("xl/worksheets/sheet1.xml"))
    rows = []
    for row in root.iter(MAIN + "row"):
        cells = []
        for cell in row.iter(MAIN + "c"):
            while len(cells) < column_index(cell.get("r")):
                cells.append(None)
            value = cell.find(MAIN + "v")
            if cell.get("t") == "s":
                cells.append({"text": strings[int(value.text)]})
            else:
                cells.append({"number": float(value.text)})
        rows.append(cells)
    return rows


def charts(book):
    found = []
    for name in sorted(n for n in book.namelist() if re.match(r"xl/charts/chart\d+\.xml$", n)):
        root = ElementTree.fromstring(book.read(name))
        found.append({
            "scatter": root.find(f".//{CHART}scatterChart") is not None,
            "logBases": [float(b.get("val")) for b in root.iter(CHART + "logBase")],
            "series": len(list(root.iter(CHART + "ser"))),
        })
    return found


def main():
    with zipfile.ZipFile(sys.argv[1]) as book:
        print(json.dumps({"rows": sheet_rows(book, shared_strings(book)), "charts": charts(book)}))


if __name__ == "__main__":
    main()
