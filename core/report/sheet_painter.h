#pragma once

#include "core/sheets/sheet_cell.h"
#include "core/sheets/sheet_model.h"

#include <QPointF>
#include <QSize>
#include <optional>

class QFont;
class QPaintDevice;
class QPainter;
class SheetModel;
struct CellStyle;

// The cells a sheet shows: those with text or a style, its merges, and the empty
// columns its texts flow into. Nothing for a sheet that shows nothing.
std::optional<CellRect> usedRect(const SheetModel& sheet);

// Draws the cells as the window's grid shows them (fills, fonts, alignment, number formats,
// word break, merges, texts flowing into empty neighbours, edges), the rectangle's top-left
// corner at `topLeft` and one sheet pixel `scale` painter units wide. Nothing is drawn outside
// the rectangle but the half of an edge on its border. Grid lines only when asked.
void paintSheet(QPainter& painter, const SheetModel& sheet, CellRect cells, QPointF topLeft, qreal scale,
                bool gridLines = false);

// A cell's font for drawing on `device` at one painter unit a sheet pixel: its size is that
// of the window's grid, whatever the device's resolution.
QFont sheetFont(const CellStyle& style, const QPaintDevice& device);
