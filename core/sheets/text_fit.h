#pragma once

class SheetModel;

// Grows the sheet's columns and rows until every text shows whole: a text its
// neighbours would cut, or a filled cell's text wider than its own cells (a
// coloured band or box holds its text), widens its column (a merge's last
// column); a long centred heading over three or more columns, or a filled
// merge's text, wraps onto a taller row instead, as does any word-break text. Texts are measured in the sheet's fonts at the
// grid's 96 dpi, with a little room to spare for the printed sheet and other
// programs' rendering of the workbook. Needs a QGuiApplication; without one
// (no fonts) it leaves the sheet alone.
void fitSheetTexts(SheetModel& sheet);

// How wide a cell's text is in sheet pixels, and how high it is wrapped in `width` pixels.
int sheetTextWidth(const SheetModel& sheet, int column, int row);
int sheetWrappedTextHeight(const SheetModel& sheet, int column, int row, int width);
