#!/usr/bin/python3
"""Reads an .xlsx workbook back from its XML, as a spreadsheet would, and
prints what it holds as JSON: the first sheet's cells row by row, each as
{"number": value, "format": number format} or {"text": value}, and for each
chart its kind, the logarithm bases of its axes, the number of its series and
each series' cached x and y values. Every number is read as the file
format's notation demands, with a decimal point: a number in another
notation fails the reading.
Usage: read_workbook.py FILE.xlsx"""

import json
import re
import sys
import zipfile
import xml.etree.ElementTree as ElementTree

MAIN = "{http://schemas.openxmlformats.org/spreadsheetml/2006/main}"
CHART = "{http://schemas.openxmlformats.org/drawingml/2006/chart}"
MAIN_DRAWING = "{http://schemas.openxmlformats.org/drawingml/2006/main}"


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


# The number formats built into the file format that the writer uses.
BUILTIN_FORMATS = {0: "General", 1: "0", 2: "0.00"}


def number_formats(book):
    """The number format of each cell style, by the style's index."""
    root = ElementTree.fromstring(book.read("xl/styles.xml"))
    custom = {int(f.get("numFmtId")): f.get("formatCode") for f in root.iter(MAIN + "numFmt")}
    known = {**BUILTIN_FORMATS, **custom}
    cell_styles = root.find(MAIN + "cellXfs")
    return [known.get(int(xf.get("numFmtId", "0")), "?") for xf in cell_styles]


def sheet_rows(book, strings):
    formats = number_formats(book)
    root = ElementTree.fromstring(book.read("xl/worksheets/sheet1.xml"))
    rows = []
    for row in root.iter(MAIN + "row"):
        while len(rows) < int(row.get("r")) - 1:
            rows.append([])
        cells = []
        for cell in row.iter(MAIN + "c"):
            while len(cells) < column_index(cell.get("r")):
                cells.append(None)
            value = cell.find(MAIN + "v")
            if cell.get("t") == "s":
                cells.append({"text": strings[int(value.text)]})
            else:
                cells.append({"number": float(value.text),
                              "format": formats[int(cell.get("s", "0"))]})
        rows.append(cells)
    return rows


def cached(reference):
    """The numbers a chart keeps of a range, for a reader that does not
    compute it anew."""
    if reference is None:
        return []
    return [float(point.text) for point in reference.iter(CHART + "v")]


def series_name(series):
    """The name a chart's series shows in the legend, given as text."""
    title = series.find(CHART + "tx")
    if title is None:
        return ""
    texts = (CHART + "v", MAIN_DRAWING + "t")
    return "".join(text.text or "" for text in title.iter() if text.tag in texts)


def charts(book):
    found = []
    for name in sorted(n for n in book.namelist() if re.match(r"xl/charts/chart\d+\.xml$", n)):
        root = ElementTree.fromstring(book.read(name))
        found.append({
            "scatter": root.find(f".//{CHART}scatterChart") is not None,
            "logBases": [float(b.get("val")) for b in root.iter(CHART + "logBase")],
            "series": len(list(root.iter(CHART + "ser"))),
            "values": [{"x": cached(series.find(CHART + "xVal")),
                        "y": cached(series.find(CHART + "yVal")),
                        "name": series_name(series)}
                       for series in root.iter(CHART + "ser")],
        })
    return found


def main():
    with zipfile.ZipFile(sys.argv[1]) as book:
        print(json.dumps({"rows": sheet_rows(book, shared_strings(book)), "charts": charts(book)}))


if __name__ == "__main__":
    main()
