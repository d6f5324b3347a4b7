#include "panels/sheet_grid.h"

SheetGrid::SheetGrid(QWidget* parent) : QTableView(parent) {}

void SheetGrid::setGridLinesShown(bool shown)
{
    setShowGrid(shown);
}
