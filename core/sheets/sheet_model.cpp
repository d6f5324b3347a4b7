/*
 * Keeps a sparse sheet of cells keyed by CellRef, together with merges, column widths, row
 * heights, frozen panes and notes on which table wrote which rows, and shows it as a flat Qt table
 * model whose row count only grows as cells are written. Every write goes through cellAt, which
 * checks the bounds and grows the rows before the cell's entry is made, and then signals
 * dataChanged. A text write also empties the cache of formula values and signals each formula
 * cell, because any of them may read the cell that changed. Values are worked out when they are
 * read: value parses number text or evaluates a formula through sheet_formula::evaluate, whose
 * lookup calls back into value, and the results are cached while a stack of cells under evaluation
 * catches formulas that reach themselves. displayText, textSpan, copyText and copyHtml build on
 * those values, on the styles and on the merges.
 */
#include "core/sheets/sheet_model.h"

#include "core/sheets/sheet_formula.h"
#include "core/sheets/sheet_palette.h"

#include <QColor>
#include <algorithm>
#include <stdexcept>

namespace {

// The locale is taken by value, so changing its group-separator option leaves locale_ untouched.
// WholeNumber and TwoDecimals use fixed notation with grouping. General uses 'g' with 15
// significant digits and no grouping: 1234.5 shows as "1,234.50" in TwoDecimals and as "1234.5" in
// General, in an English locale.
QString formatNumber(double number, NumberFormat format, QLocale locale)
{
    // -0.0 also compares equal to 0, so this stores a positive zero in its place.
    if (number == 0)
        number = 0; // no "-0"
    switch (format) {
    case NumberFormat::WholeNumber:
    case NumberFormat::TwoDecimals: {
        locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
        // For example, -0.004 in TwoDecimals formats as "-0.00", and the check below turns it into
        // "0.00"; -0.4 in WholeNumber likewise ends as "0".
        const QString shown = locale.toString(number, 'f', format == NumberFormat::WholeNumber ? 0 : 2);
        // A small negative number rounds to zero: show it without its sign.
        if (shown.startsWith(locale.negativeSign()) && locale.toDouble(shown) == 0)
            return shown.mid(locale.negativeSign().size());
        return shown;
    }
    default:
        // With at most 15 significant digits, binary rounding tails such as the one in 0.1 + 0.2
        // do not reach the cell.
        locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
        return locale.toString(number, 'g', 15);
    }
}

// A palette index as a "#rrggbb" colour name, for copyHtml's color and background properties.
QString cssColour(int paletteIndex)
{
    return QColor(sheet_palette::colour(paletteIndex)).name();
}

} // namespace

SheetModel::SheetModel(QObject* parent) : QAbstractTableModel(parent) {}

// Throws std::out_of_range for a column outside [0, kSheetColumnCount) or a row outside [0,
// kSheetRowLimit). Writers call it before growTo, so a bad reference adds no rows.
void SheetModel::check(CellRef cell)
{
    if (cell.column < 0 || cell.column >= kSheetColumnCount || cell.row < 0 || cell.row >= kSheetRowLimit)
        throw std::out_of_range("celda fuera de la hoja");
}

// The reset brackets everything, so views drop all rows at once. A fitted size with a saved
// earlier value gets that value back, and one that had none loses its entry and returns to the
// default. Sizes set explicitly after a fit have no saved entry and stay as they are.
void SheetModel::clearAll()
{
    beginResetModel();
    cells_.clear();
    merges_.clear();
    tables_.clear();
    dataFields_.clear();
    formulaCells_.clear();
    formulaValues_.clear();
    for (auto [column, before] : widthsBeforeFit_.asKeyValueRange()) {
        if (before)
            columnWidths_[column] = *before;
        else
            columnWidths_.remove(column);
    }
    for (auto [row, before] : heightsBeforeFit_.asKeyValueRange()) {
        if (before)
            rowHeights_[row] = *before;
        else
            rowHeights_.remove(row);
    }
    widthsBeforeFit_.clear();
    heightsBeforeFit_.clear();
    // Rows with a set height still count as in use: a height kept for row 9 leaves 10 rows.
    rows_ = rowHeights_.isEmpty() ? 0 : rowHeights_.lastKey() + 1;
    frozenRows_ = 0;
    frozenColumns_ = 0;
    endResetModel();
    // Merges and frozen panes are not part of the model reset, so their listeners are told
    // separately.
    emit mergesChanged();
    emit frozenChanged();
}

// operator[] inserts a default Cell when there is none, so even a style change creates an entry.
// The returned reference lives in cells_ and is valid only until the next insertion into it.
SheetModel::Cell& SheetModel::cellAt(CellRef cell)
{
    check(cell);
    growTo(cell.row);
    return cells_[cell];
}

// The only place rows_ grows. With rows_ 3 and row 7, rows 3 to 7 are inserted and rows_ becomes
// 8.
void SheetModel::growTo(int row)
{
    if (row < rows_)
        return;
    beginInsertRows({}, rows_, row);
    rows_ = row + 1;
    endInsertRows();
}

void SheetModel::cellChanged(CellRef cell)
{
    const QModelIndex changed = index(cell.row, cell.column);
    emit dataChanged(changed, changed);
}

// Plain text stays text even when it starts with "=", and a formula the cell held before is
// dropped.
void SheetModel::setText(CellRef cell, const QString& text)
{
    write(cell, text, false);
}

// Throws before anything changes. evaluateFormulaCell later cuts off the first character, trusting
// it to be this "=".
void SheetModel::setFormula(CellRef cell, const QString& formula)
{
    if (!formula.startsWith(u'='))
        throw std::invalid_argument("fórmula sin «=»");
    write(cell, formula, true);
}

void SheetModel::write(CellRef cell, const QString& text, bool formula)
{
    Cell& changed = cellAt(cell);
    changed.text = text;
    if (formula)
        formulaCells_.insert(cell);
    else
        formulaCells_.remove(cell);
    // Any formula may read this cell.
    formulaValues_.clear();
    cellChanged(cell);
    // The written cell was signalled above. Every other formula cell is signalled too, so views
    // ask again and reevaluate through the emptied cache.
    for (const CellRef& formula : std::as_const(formulaCells_))
        if (!(formula == cell))
            cellChanged(formula);
}

// Styles do not feed into values, so the formula cache is kept and only the one cell is signalled.
template <class Change>
void SheetModel::changeStyle(CellRef cell, Change change)
{
    change(cellAt(cell).style);
    cellChanged(cell);
}

void SheetModel::setBold(CellRef cell)
{
    changeStyle(cell, [](CellStyle& style) { style.bold = true; });
}

void SheetModel::setFontSize(CellRef cell, int points)
{
    changeStyle(cell, [points](CellStyle& style) { style.fontSize = points; });
}

void SheetModel::setFontColour(CellRef cell, int paletteIndex)
{
    changeStyle(cell, [paletteIndex](CellStyle& style) { style.fontColour = paletteIndex; });
}

void SheetModel::setFill(CellRef cell, int paletteIndex)
{
    changeStyle(cell, [paletteIndex](CellStyle& style) { style.fill = paletteIndex; });
}

void SheetModel::setAlignment(CellRef cell, HorizontalAlignment alignment)
{
    changeStyle(cell, [alignment](CellStyle& style) { style.alignment = alignment; });
}

void SheetModel::setNumberFormat(CellRef cell, NumberFormat format)
{
    changeStyle(cell, [format](CellStyle& style) { style.numberFormat = format; });
}

void SheetModel::setWordBreak(CellRef cell)
{
    changeStyle(cell, [](CellStyle& style) { style.wordBreak = true; });
}

void SheetModel::setEdge(CellRef cell, Edge edge)
{
    // Edges accumulate: Bottom (3) sets bit 8, and nothing here clears a bit.
    changeStyle(cell, [edge](CellStyle& style) { style.edges |= 1u << int(edge); });
}

void SheetModel::merge(CellRect rect)
{
    // Both corners are checked before the order test, so a range leaving the sheet throws
    // out_of_range even when it is also inverted.
    check({rect.left, rect.top});
    check({rect.right, rect.bottom});
    if (rect.right < rect.left || rect.bottom < rect.top)
        throw std::invalid_argument("rango de celdas invertido");
    growTo(rect.bottom);
    // Merges never overlap afterwards, because every merge touching the new rectangle, an equal
    // one included, is removed first.
    merges_.removeIf([&rect](const CellRect& other) { return other.intersects(rect); });
    // A one-cell rectangle adds nothing, so merge({0, 0, 0, 0}) only undoes the merge covering A1.
    if (rect.left != rect.right || rect.top != rect.bottom)
        merges_.append(rect);
    emit mergesChanged();
    emit dataChanged(index(rect.top, rect.left), index(rect.bottom, rect.right));
}

void SheetModel::setColumnWidth(int column, int pixels)
{
    check({column, 0});
    columnWidths_[column] = pixels;
    // An explicit width replaces any size saved before a fit, so clearAll keeps this width.
    widthsBeforeFit_.remove(column);
    emit columnWidthSet(column, pixels);
}

void SheetModel::setRowHeight(int row, int pixels)
{
    check({0, row});
    // A row with a set height counts as in use, so the model gets rows up to it.
    growTo(row);
    rowHeights_[row] = pixels;
    heightsBeforeFit_.remove(row);
    emit rowHeightSet(row, pixels);
}

void SheetModel::fitColumnWidth(int column, int pixels)
{
    check({column, 0});
    // Fits only ever widen. Against an unset column (default 150), a fit of 120 does nothing,
    // while a fit of 200 saves nullopt and sets 200, which clearAll later undoes. Only the first
    // fit saves a value, so repeated fits keep the size from before any fit.
    if (pixels <= columnWidth(column))
        return;
    if (!widthsBeforeFit_.contains(column))
        widthsBeforeFit_.insert(column, columnWidths_.contains(column) ? std::optional(columnWidths_[column]) : std::nullopt);
    columnWidths_[column] = pixels;
    emit columnWidthSet(column, pixels);
}

void SheetModel::fitRowHeight(int row, int pixels)
{
    check({0, row});
    if (pixels <= rowHeight(row))
        return;
    // This comes after the early return, so a fit that changes nothing adds no rows.
    growTo(row);
    if (!heightsBeforeFit_.contains(row))
        heightsBeforeFit_.insert(row, rowHeights_.contains(row) ? std::optional(rowHeights_[row]) : std::nullopt);
    rowHeights_[row] = pixels;
    emit rowHeightSet(row, pixels);
}

void SheetModel::setFrozen(int rows, int columns)
{
    // Rows are only kept non-negative. Columns are clamped to the sheet's column count.
    frozenRows_ = std::max(0, rows);
    frozenColumns_ = std::clamp(columns, 0, kSheetColumnCount);
    emit frozenChanged();
}

void SheetModel::recalculate()
{
    formulaValues_.clear();
    // The order does not matter: value recurses into the formulas a formula reads and caches them,
    // so each is evaluated once here.
    for (const CellRef& formula : std::as_const(formulaCells_))
        value(formula);
    if (!formulaCells_.isEmpty() && rows_ > 0)
        emit dataChanged(index(0, 0), index(rows_ - 1, kSheetColumnCount - 1));
}

QString SheetModel::text(CellRef cell) const
{
    const auto found = cells_.constFind(cell);
    return found == cells_.cend() ? QString() : found->text;
}

bool SheetModel::isFormula(CellRef cell) const
{
    return formulaCells_.contains(cell);
}

CellStyle SheetModel::style(CellRef cell) const
{
    const auto found = cells_.constFind(cell);
    return found == cells_.cend() ? CellStyle() : found->style;
}

// Formula text always holds at least "=", so an empty text is never a formula. "=1+2" written with
// setText fails parseNumber and shows as text.
CellValue SheetModel::value(CellRef cell) const
{
    const QString content = text(cell);
    if (content.isEmpty())
        return {};
    if (isFormula(cell))
        return evaluateFormulaCell(cell);
    if (const std::optional<double> number = sheet_formula::parseNumber(content))
        return CellValue::ofNumber(*number);
    return CellValue::ofText(content);
}

// The method is const, but it fills the mutable cache and stack. A cached value is returned even
// for a cell on the stack.
CellValue SheetModel::evaluateFormulaCell(CellRef cell) const
{
    if (const auto cached = formulaValues_.constFind(cell); cached != formulaValues_.cend())
        return *cached;
    // A formula that reaches itself has no value.
    if (evaluating_.contains(cell))
        return CellValue::ofError(QString::fromLatin1(sheet_formula::kReferenceError));
    evaluating_.append(cell);
    // Cells beyond the rows in use are empty: a range reaching past them reads no more than the sheet holds.
    const CellRect used{0, 0, kSheetColumnCount - 1, std::max(rows_ - 1, 0)};
    const CellValue result = sheet_formula::evaluate(
        QStringView(text(cell)).sliced(1), [this](CellRef referenced) { return value(referenced); }, used);
    // evaluate is declared never to throw, so this pop always balances the push above.
    evaluating_.removeLast();
    formulaValues_.insert(cell, result);
    return result;
}

QString SheetModel::displayText(CellRef cell) const
{
    const CellValue shown = value(cell);
    switch (shown.kind) {
    case CellValue::Kind::Empty:
        return {};
    case CellValue::Kind::Number:
        // A number takes its cell's own number format and the model's locale. Text and error
        // values show as they are stored.
        return formatNumber(shown.number, style(cell).numberFormat, locale_);
    case CellValue::Kind::Text:
    case CellValue::Kind::Error:
        break;
    }
    return shown.text;
}

HorizontalAlignment SheetModel::shownAlignment(CellRef cell) const
{
    const HorizontalAlignment set = style(cell).alignment;
    if (set != HorizontalAlignment::General)
        return set;
    return value(cell).kind == CellValue::Kind::Number ? HorizontalAlignment::Right : HorizontalAlignment::Left;
}

// Merges never overlap (see merge), so at most one can contain the cell.
std::optional<CellRect> SheetModel::mergeAt(CellRef cell) const
{
    for (const CellRect& merged : merges_)
        if (merged.contains(cell))
            return merged;
    return std::nullopt;
}

bool SheetModel::holdsNothing(int column, int top, int bottom) const
{
    // A column off the sheet counts as occupied, so text flow stops at the sheet's edges. Text or
    // a merge in any row of the span blocks the column.
    if (column < 0 || column >= kSheetColumnCount)
        return false;
    for (int row = top; row <= bottom; ++row)
        if (!text({column, row}).isEmpty() || mergeAt({column, row}))
            return false;
    return true;
}

// room sums the widths of the cell's own columns. A single 150-pixel column and a 160-pixel text
// give excess = 160 + 6 - 150 = 16. Left-aligned text then flows right into an empty 150-pixel
// neighbour, gains 150 of the 16 wanted, and ends unclipped with right moved by one.
TextSpan SheetModel::textSpan(CellRef cell, int textWidth) const
{
    const CellRect own = mergeAt(cell).value_or(CellRect{cell.column, cell.row, cell.column, cell.row});
    TextSpan span{own.left, own.right, false};
    int room = 0;
    for (int column = own.left; column <= own.right; ++column)
        room += columnWidth(column);
    const int excess = textWidth + 2 * kTextMargin - room;
    const CellRef first{own.left, own.top};
    if (excess <= 0 || style(first).wordBreak)
        return span;
    // Numbers and errors never spill into neighbours; they are only marked clipped.
    if (value(first).kind != CellValue::Kind::Text) {
        span.clipped = true;
        return span;
    }
    // Takes empty columns on one side until `wanted` pixels are gained or they run out; returns the pixels gained.
    const auto flow = [&](int& edge, int step, int wanted) {
        int gained = 0;
        while (gained < wanted && holdsNothing(edge + step, own.top, own.bottom)) {
            edge += step;
            gained += columnWidth(edge);
        }
        return gained;
    };
    switch (shownAlignment(first)) {
    case HorizontalAlignment::Right:
        span.clipped = flow(span.left, -1, excess) < excess;
        break;
    case HorizontalAlignment::Center: {
        // Half each way; a side that runs out leaves the rest of its share to the other.
        int gained = flow(span.left, -1, excess / 2);
        gained += flow(span.right, +1, excess - gained);
        gained += flow(span.left, -1, excess - gained);
        span.clipped = gained < excess;
        break;
    }
    default:
        span.clipped = flow(span.right, +1, excess) < excess;
        break;
    }
    return span;
}

// Entries with empty text and the default style can exist, because cellAt creates them, so they
// are left out.
QList<CellRef> SheetModel::usedCells() const
{
    QList<CellRef> used;
    for (auto it = cells_.cbegin(); it != cells_.cend(); ++it)
        if (!it->text.isEmpty() || !(it->style == CellStyle()))
            used.append(it.key());
    std::sort(used.begin(), used.end(), [](const CellRef& a, const CellRef& b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
    return used;
}

int SheetModel::lastUsedRow() const
{
    // Starting at 0 makes an empty sheet and a sheet used only in row 0 both give 0. Merges do not
    // count here, unlike in lastUsedColumn.
    int last = 0;
    for (auto it = cells_.cbegin(); it != cells_.cend(); ++it)
        if (it.key().row > last && (!it->text.isEmpty() || !(it->style == CellStyle())))
            last = it.key().row;
    return last;
}

int SheetModel::lastUsedColumn() const
{
    int last = -1;
    for (auto it = cells_.cbegin(); it != cells_.cend(); ++it)
        if (it.key().column > last && (!it->text.isEmpty() || !(it->style == CellStyle())))
            last = it.key().column;
    // A merge counts even when all of its cells are empty.
    for (const CellRect& merged : merges_)
        last = std::max(last, merged.right);
    return last;
}

QString SheetModel::copyText(CellRect rect) const
{
    QString copied;
    for (int row = rect.top; row <= rect.bottom; ++row) {
        for (int column = rect.left; column <= rect.right; ++column) {
            if (column > rect.left)
                copied += u'\t';
            // Each cell of a merge gives its own display text, so a covered cell adds its own
            // text, usually an empty field.
            copied += displayText({column, row});
        }
        copied += QStringLiteral("\r\n");
    }
    return copied;
}

QString SheetModel::copyHtml(CellRect rect) const
{
    static const char* const kEdgeNames[] = {"left", "top", "right", "bottom"};
    // shownAlignment never returns General, so the null entry at index 0 is never read.
    static const char* const kAlignNames[] = {nullptr, "left", "center", "right"};
    QString html = QStringLiteral("<table style=\"border-collapse:collapse;font-family:%1\">")
                       .arg(QString::fromLatin1(kDefaultFontFamily));
    for (int row = rect.top; row <= rect.bottom; ++row) {
        html += QStringLiteral("<tr style=\"height:%1px\">").arg(rowHeight(row));
        for (int column = rect.left; column <= rect.right; ++column) {
            const CellRef cell{column, row};
            int columnSpan = 1;
            int rowSpan = 1;
            if (const std::optional<CellRect> merged = mergeAt(cell)) {
                // The merged cell starts at its first cell inside the copied rectangle.
                if (std::max(merged->left, rect.left) != column || std::max(merged->top, rect.top) != row)
                    continue;
                // Merge B2:D3 copied within C1:E5 starts at C2, with colspan min(3, 4) - 2 + 1 = 2
                // and rowspan min(2, 4) - 1 + 1 = 2.
                columnSpan = std::min(merged->right, rect.right) - column + 1;
                rowSpan = std::min(merged->bottom, rect.bottom) - row + 1;
            }
            const CellStyle shown = style(cell);
            QString css = QStringLiteral("width:%1px;").arg(columnWidth(column));
            // A font size of 0 stands for the sheet default of 11 points.
            css += QStringLiteral("font-size:%1pt;").arg(shown.fontSize > 0 ? shown.fontSize : kDefaultFontSize);
            if (shown.bold)
                css += QStringLiteral("font-weight:bold;");
            if (shown.fontColour >= 0)
                css += QStringLiteral("color:%1;").arg(cssColour(shown.fontColour));
            if (shown.fill >= 0)
                css += QStringLiteral("background:%1;").arg(cssColour(shown.fill));
            css += QStringLiteral("text-align:%1;").arg(QString::fromLatin1(kAlignNames[int(shownAlignment(cell))]));
            if (!shown.wordBreak)
                css += QStringLiteral("white-space:nowrap;");
            for (int edge = 0; edge < 4; ++edge)
                if (shown.hasEdge(Edge(edge)))
                    css += QStringLiteral("border-%1:1px solid #000000;").arg(QString::fromLatin1(kEdgeNames[edge]));
            html += QStringLiteral("<td");
            if (columnSpan > 1)
                html += QStringLiteral(" colspan=\"%1\"").arg(columnSpan);
            if (rowSpan > 1)
                html += QStringLiteral(" rowspan=\"%1\"").arg(rowSpan);
            // The display text is HTML-escaped so that "<" or "&" in a cell cannot break the
            // table.
            html += QStringLiteral(" style=\"%1\">%2</td>").arg(css, displayText(cell).toHtmlEscaped());
        }
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    return html;
}

void SheetModel::setLocale(const QLocale& locale)
{
    locale_ = locale;
    // Only number texts depend on the locale, but every cell in use is signalled.
    if (!cells_.isEmpty() && rows_ > 0)
        emit dataChanged(index(0, 0), index(rows_ - 1, kSheetColumnCount - 1));
}

int SheetModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: only the invisible root has rows and columns.
    return parent.isValid() ? 0 : rows_;
}

int SheetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kSheetColumnCount;
}

QVariant SheetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const CellRef cell{index.column(), index.row()};
    switch (role) {
    // Display gives the formatted value; Edit gives the stored text, with the "=" of a formula.
    case Qt::DisplayRole:
        return displayText(cell);
    case Qt::EditRole:
        return text(cell);
    default:
        return {};
    }
}

Qt::ItemFlags SheetModel::flags(const QModelIndex& index) const
{
    // No ItemIsEditable: cells change only through the setters.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void SheetModel::noteTable(const QString& fileName, int firstRow, int lastRow)
{
    // A table that wrote no rows is not noted.
    if (lastRow >= firstRow)
        tables_.append({fileName, firstRow, lastRow});
}

std::optional<SheetModel::DataField> SheetModel::dataFieldAt(CellRef cell) const
{
    const auto found = dataFields_.constFind(cell);
    return found == dataFields_.cend() ? std::nullopt : std::optional<DataField>(*found);
}

QList<CellRef> SheetModel::dataFieldCells() const
{
    QList<CellRef> cells = dataFields_.keys();
    std::sort(cells.begin(), cells.end(),
              [](CellRef a, CellRef b) { return a.row != b.row ? a.row < b.row : a.column < b.column; });
    return cells;
}

QString SheetModel::tableFileAt(int row) const
{
    // When ranges overlap, the table noted first wins.
    for (const NotedTable& table : tables_)
        if (row >= table.firstRow && row <= table.lastRow)
            return table.fileName;
    return {};
}

std::optional<std::pair<int, int>> SheetModel::tableRows(const QString& fileName) const
{
    // Only the first table noted under this file name is found.
    for (const NotedTable& table : tables_)
        if (table.fileName == fileName)
            return std::pair{table.firstRow, table.lastRow};
    return std::nullopt;
}

// Both ranges are inclusive, and unset sizes count at their defaults: two unset columns and three
// unset rows give 300 by 60.
QSize sheetPixelSize(const SheetModel& sheet, CellRect cells)
{
    int width = 0;
    for (int column = cells.left; column <= cells.right; ++column)
        width += sheet.columnWidth(column);
    int height = 0;
    for (int row = cells.top; row <= cells.bottom; ++row)
        height += sheet.rowHeight(row);
    return {width, height};
}
