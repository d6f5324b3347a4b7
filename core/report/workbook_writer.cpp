/*
 * Writes sheet models to an .xlsx workbook through libxlsxwriter, one worksheet per WorkbookSheet
 * in the order given. writeWorkbook opens the workbook and shares one FormatCache across all
 * worksheets, so identical styles map to one library format. Each worksheet gets its page setup,
 * column widths and set row heights, then its merges, then its used cells, then the optional note.
 * Every library call goes through check(), which throws a runtime_error; writeWorkbook catches it,
 * closes the workbook and removes the partial file before rethrowing.
 */
#include "core/report/workbook_writer.h"

#include "core/report/output_file.h"

#include "core/sheets/sheet_model.h"
#include "core/sheets/sheet_palette.h"

#include <QFile>
#include <QHash>
#include <stdexcept>
#include <xlsxwriter.h>

namespace {

const int kA4Paper = 9; // the paper code of the file format

// Keeps only the low 24 bits of the palette colour, the RGB part the library takes; for instance
// 0xFF336699 becomes 0x336699.
lxw_color_t toLxwColour(int paletteIndex)
{
    return sheet_palette::colour(paletteIndex) & 0xFFFFFF;
}

// Null for any other format, in which case formatFor sets no number format and the cell keeps the
// library's default.
const char* numberFormatCode(NumberFormat format)
{
    switch (format) {
    case NumberFormat::WholeNumber: return "#,##0";
    case NumberFormat::TwoDecimals: return "#,##0.00";
    default: return nullptr;
    }
}

// Joins every style field formatFor reads, so two styles that agree on all of them share one key
// and so one library format.
QString styleKey(const CellStyle& s)
{
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
        .arg(s.bold)
        .arg(s.fontSize)
        .arg(s.fontColour)
        .arg(s.fill)
        .arg(int(s.alignment))
        .arg(int(s.numberFormat))
        .arg(s.wordBreak)
        .arg(s.edges);
}

// libxlsxwriter keeps formats for the workbook's life; one per distinct cell style.
class FormatCache {
public:
    explicit FormatCache(lxw_workbook* workbook) : workbook_(workbook) {}

    lxw_format* formatFor(const CellStyle& style)
    {
        const QString key = styleKey(style);
        if (lxw_format* known = formats_.value(key))
            return known;
        lxw_format* format = workbook_add_format(workbook_);
        format_set_font_name(format, SheetModel::kDefaultFontFamily);
        // A size of zero or less means the style has none, so the sheet's default size is used.
        format_set_font_size(format, style.fontSize > 0 ? style.fontSize : SheetModel::kDefaultFontSize);
        if (style.bold)
            format_set_bold(format);
        // A negative palette index means no colour: the font keeps its default colour, and a
        // negative fill leaves the cell without a pattern.
        if (style.fontColour >= 0)
            format_set_font_color(format, toLxwColour(style.fontColour));
        if (style.fill >= 0) {
            format_set_pattern(format, LXW_PATTERN_SOLID);
            format_set_bg_color(format, toLxwColour(style.fill));
        }
        switch (style.alignment) {
        case HorizontalAlignment::Left: format_set_align(format, LXW_ALIGN_LEFT); break;
        case HorizontalAlignment::Center: format_set_align(format, LXW_ALIGN_CENTER); break;
        case HorizontalAlignment::Right: format_set_align(format, LXW_ALIGN_RIGHT); break;
        case HorizontalAlignment::General: break;
        }
        if (const char* code = numberFormatCode(style.numberFormat))
            format_set_num_format(format, code);
        if (style.wordBreak)
            format_set_text_wrap(format);
        // Each edge bit in the style becomes a thin border on that side only.
        if (style.hasEdge(Edge::Left))
            format_set_left(format, LXW_BORDER_THIN);
        if (style.hasEdge(Edge::Top))
            format_set_top(format, LXW_BORDER_THIN);
        if (style.hasEdge(Edge::Right))
            format_set_right(format, LXW_BORDER_THIN);
        if (style.hasEdge(Edge::Bottom))
            format_set_bottom(format, LXW_BORDER_THIN);
        formats_.insert(key, format);
        return format;
    }

private:
    lxw_workbook* workbook_;
    QHash<QString, lxw_format*> formats_;
};

// Turns any library error into a runtime_error carrying the user's message; writeWorkbook relies
// on this throw to close the workbook and delete the partial file.
void check(lxw_error error, const QString& path)
{
    if (error != LXW_NO_ERROR)
        throw std::runtime_error(cannotWriteMessage(path, workbookErrorText(error)).toStdString());
}

// A cell covered by a merge shows the merge's first cell, but keeps its own edges.
CellStyle shownStyle(const SheetModel& sheet, CellRef cell)
{
    CellStyle style = sheet.style(cell);
    if (const auto merge = sheet.mergeAt(cell); merge && CellRef{merge->left, merge->top} != cell) {
        const unsigned ownEdges = style.edges;
        style = sheet.style({merge->left, merge->top});
        style.edges = ownEdges;
    }
    return style;
}

// Picks the cell kind by precedence: program formula, then number value, then non-empty text, else
// a blank that still carries the format so its fill and edges show.
void writeCell(lxw_worksheet* worksheet, const SheetModel& sheet, CellRef cell, lxw_format* format, const QString& path)
{
    const QString text = sheet.text(cell);
    const CellValue value = sheet.value(cell);
    const QByteArray utf8 = text.toUtf8();
    const lxw_row_t row = cell.row;
    const lxw_col_t column = cell.column;
    // Only the program's own formulas go out as formulas, with the value the sheet gave them.
    // A data text such as "=HYPERLINK(...)" is a string cell: the file runs nothing from the data.
    if (sheet.isFormula(cell)) {
        // A formula whose value is not a number is stored with its value's text as the cached
        // result.
        if (value.kind == CellValue::Kind::Number)
            check(worksheet_write_formula_num(worksheet, row, column, utf8.constData(), format, value.number), path);
        else
            check(worksheet_write_formula_str(worksheet, row, column, utf8.constData(), format,
                                              value.text.toUtf8().constData()),
                  path);
    } else if (value.kind == CellValue::Kind::Number) {
        check(worksheet_write_number(worksheet, row, column, value.number, format), path);
    } else if (!text.isEmpty()) {
        check(worksheet_write_string(worksheet, row, column, utf8.constData(), format), path);
    } else {
        check(worksheet_write_blank(worksheet, row, column, format), path);
    }
}

// Printed, a table fits the page's width and every page starts with the municipality's title row.
void setUpPrintedPage(lxw_worksheet* worksheet, const SheetModel& sheet, const QString& path)
{
    worksheet_set_landscape(worksheet);
    worksheet_set_paper(worksheet, kA4Paper);
    // One page wide and, with zero for the height, as many pages tall as the rows need.
    worksheet_fit_to_pages(worksheet, 1, 0);
    // The first cell with text marks the title row, repeated at the top of every printed page; a
    // sheet with no text repeats no rows.
    for (const CellRef& cell : sheet.usedCells()) { // by row
        if (!sheet.text(cell).isEmpty())
            return check(worksheet_repeat_rows(worksheet, cell.row, cell.row), path);
    }
}

const CellStyle kNoteStyle{.bold = true, .fontColour = 8}; // dark red

void writeWorksheet(lxw_workbook* workbook, FormatCache& formats, const WorkbookSheet& source, const QString& note,
                    const QString& path)
{
    // The library returns null when it rejects the name, for example a duplicate; the user then
    // gets the sheet's name in the message.
    lxw_worksheet* worksheet = workbook_add_worksheet(workbook, source.name.toUtf8().constData());
    if (!worksheet)
        throw std::runtime_error(QStringLiteral("Nombre de hoja no válido: %1").arg(source.name).toStdString());
    const SheetModel& sheet = *source.sheet;
    // Screen grid lines are shown only for sheets that ask for them; the others hide them both on
    // screen and in print.
    worksheet_gridlines(worksheet, source.gridLines ? LXW_SHOW_SCREEN_GRIDLINES : LXW_HIDE_ALL_GRIDLINES);
    setUpPrintedPage(worksheet, sheet, path);

    // Every one of the sheet's columns gets its pixel width, while only the rows the sheet gave a
    // height get one; the rest keep the default.
    for (int column = 0; column < kSheetColumnCount; ++column)
        check(worksheet_set_column_pixels(worksheet, column, column, sheet.columnWidth(column), nullptr), path);
    const QMap<int, int> heights = sheet.setRowHeights();
    for (auto it = heights.begin(); it != heights.end(); ++it)
        check(worksheet_set_row_pixels(worksheet, it.key(), it.value(), nullptr), path);

    // Merges first: the library writes blanks over the covered cells, which the cells then replace.
    for (const CellRect& merge : sheet.merges()) {
        const CellRef first{merge.left, merge.top};
        check(worksheet_merge_range(worksheet, merge.top, merge.left, merge.bottom, merge.right, "",
                                    formats.formatFor(shownStyle(sheet, first))),
              path);
        // Each covered cell is rewritten as a blank in its own shown style, so it keeps its own
        // edges rather than the single format the merge range gave them all.
        for (int row = merge.top; row <= merge.bottom; ++row)
            for (int column = merge.left; column <= merge.right; ++column)
                check(worksheet_write_blank(worksheet, row, column,
                                            formats.formatFor(shownStyle(sheet, {column, row}))),
                      path);
    }
    // Used cells come last and replace those blanks with their values.
    for (const CellRef& cell : sheet.usedCells())
        writeCell(worksheet, sheet, cell, formats.formatFor(shownStyle(sheet, cell)), path);
    // Every table starts below the first row, which stays free for the note.
    if (!note.isEmpty() && (sheet.usedCells().isEmpty() || sheet.usedCells().first().row > 0))
        check(worksheet_write_string(worksheet, 0, 1, note.toUtf8().constData(), formats.formatFor(kNoteStyle)), path);
}

} // namespace

// Maps the error codes a user can act on to Spanish phrases; the three zip errors share one hint
// about disk space, and any other code is reported by its number.
QString workbookErrorText(int libraryError)
{
    switch (libraryError) {
    case LXW_ERROR_MEMORY_MALLOC_FAILED: return QStringLiteral("falta memoria");
    case LXW_ERROR_CREATING_XLSX_FILE: return QStringLiteral("no se pudo crear el archivo");
    case LXW_ERROR_CREATING_TMPFILE: return QStringLiteral("no se pudo crear un archivo temporal");
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE: return QStringLiteral("no se pudo completar el archivo; ¿queda espacio en el disco?");
    default: return QStringLiteral("error %1 de la biblioteca de hojas de cálculo").arg(libraryError);
    }
}

void writeWorkbook(const QString& path, const QList<WorkbookSheet>& sheets, const QString& note)
{
    // The library would say it in English on the terminal, and only when closing the file.
    requireWritable(path);
    lxw_workbook* workbook = workbook_new(QFile::encodeName(path).constData());
    if (!workbook)
        throw std::runtime_error(cannotWriteMessage(path, workbookErrorText(LXW_ERROR_MEMORY_MALLOC_FAILED)).toStdString());
    // A throw while writing any worksheet closes the workbook and deletes what it left at the
    // path, so no half-written file stays behind.
    try {
        FormatCache formats(workbook);
        for (const WorkbookSheet& sheet : sheets)
            writeWorksheet(workbook, formats, sheet, note, path);
    } catch (...) {
        workbook_close(workbook);
        QFile::remove(path);
        throw;
    }
    // Closing writes the file, so its error is checked as well.
    check(workbook_close(workbook), path);
}
