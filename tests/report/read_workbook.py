#!/usr/bin/python3
"""Prints a workbook as JSON, the way a spreadsheet program reads it back (openpyxl)."""
import json
import sys

import openpyxl


def colour(c):
    if c is None or c.type != "rgb" or c.rgb in (None, "00000000"):
        return None
    return c.rgb[-6:].upper()


def describe(path):
    formulas = openpyxl.load_workbook(path)
    values = openpyxl.load_workbook(path, data_only=True)
    out = []
    for sheet in formulas.worksheets:
        cached = values[sheet.title]
        cells = {}
        for row in sheet.iter_rows():
            for cell in row:
                if cell.value is None and not cell.has_style:
                    continue
                font, fill, border = cell.font, cell.fill, cell.border
                cells[cell.coordinate] = {
                    "value": cached[cell.coordinate].value,
                    "formula": cell.value if cell.data_type == "f" else None,
                    "type": cell.data_type,
                    "bold": bool(font.b),
                    "size": font.sz,
                    "font": font.name,
                    "font_colour": colour(font.color),
                    "fill": colour(fill.fgColor) if fill.fill_type == "solid" else None,
                    "align": cell.alignment.horizontal,
                    "wrap": bool(cell.alignment.wrap_text),
                    "number_format": cell.number_format,
                    "edges": [side for side in ("left", "top", "right", "bottom")
                              if getattr(border, side).style == "thin"],
                }
        out.append({
            "name": sheet.title,
            "merges": sorted(str(r) for r in sheet.merged_cells.ranges),
            "widths": {k: v.width for k, v in sheet.column_dimensions.items()},
            "heights": {str(k): v.height for k, v in sheet.row_dimensions.items() if v.height},
            "cells": cells,
            "page": {
                "orientation": sheet.page_setup.orientation,
                "paper": sheet.page_setup.paperSize,
                "fit_to_page": bool(sheet.sheet_properties.pageSetUpPr and sheet.sheet_properties.pageSetUpPr.fitToPage),
                # The file format's default for both is 1 page, which writers leave out.
                "fit_width": 1 if sheet.page_setup.fitToWidth is None else int(sheet.page_setup.fitToWidth),
                "fit_height": 1 if sheet.page_setup.fitToHeight is None else int(sheet.page_setup.fitToHeight),
                "title_rows": sheet.print_title_rows,
            },
        })
    return out


if __name__ == "__main__":
    json.dump(describe(sys.argv[1]), sys.stdout, ensure_ascii=False)
