#pragma once

#include "core/sheets/sheet_model.h"

#include <QFont>

// The font a cell's text is shown in on the screen's grid, at the sheet's own resolution.
inline QFont sheetCellFont(const CellStyle& style)
{
    QFont font(QString::fromLatin1(SheetModel::kDefaultFontFamily));
    font.setPointSize(style.fontSize > 0 ? style.fontSize : SheetModel::kDefaultFontSize);
    font.setBold(style.bold);
    return font;
}
