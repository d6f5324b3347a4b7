/*
 * Builds an .xlsx file with libxlsxwriter. It writes a heading block (title with unit, source,
 * filter and an optional sample-data note), then a blank row, a bold header row, and one row per
 * RankingRow in the order given. rankingFileName proposes the file name, and rankingFilterText
 * produces the text written after "Filtro:". libxlsxwriter errors become std::runtime_error
 * through check, and a failed close removes the partial file first.
 */
#include "core/report/ranking_workbook.h"

#include "core/records/data_folder.h"
#include "core/report/output_file.h"
#include "core/report/workbook_writer.h"
#include "core/text/number_text.h"

#include <QCollator>
#include <QFile>
#include <QLocale>

#include <algorithm>
#include <stdexcept>
#include <xlsxwriter.h>

namespace {

// Entries follow the column numbers; the last one is written only when the indicator has a total,
// since columns is then 6 instead of 5.
const char* const kHeaders[] = {"Posición", "Municipio", "Departamento", "Código", "Valor", "Participación (%)"};
const int kValueColumn = 4; // its heading carries the unit

void check(lxw_error error, const QString& path)
{
    if (error != LXW_NO_ERROR)
        throw std::runtime_error(cannotWriteMessage(path, workbookErrorText(error)).toStdString());
}

// The QByteArray is a temporary, so its constData pointer stays valid only until the end of the
// write call it is used in.
QByteArray utf8(const QString& text)
{
    return text.toUtf8();
}

} // namespace

QString rankingFileName(const Indicator& indicator, const QString& department)
{
    QString name = QStringLiteral("Ranking ") + indicator.title;
    if (!department.isEmpty())
        name += QStringLiteral(" - ") + department;
    // For example, a title "T" and department "D" give "Ranking T - D" before fileNameSafe, then
    // ".xlsx" is added.
    return fileNameSafe(name) + QStringLiteral(".xlsx");
}

QString rankingFilterText(const QString& department, const QString& search)
{
    // simplified trims and collapses whitespace, so a search made only of spaces counts as no
    // search.
    const QString searched = search.simplified();
    if (department.isEmpty() && searched.isEmpty())
        return QStringLiteral("Todos los municipios");
    QStringList parts;
    if (!department.isEmpty())
        parts << QStringLiteral("Departamento: %1").arg(department);
    if (!searched.isEmpty())
        parts << QString::fromUtf8("Municipios cuyo nombre contiene «%1»").arg(searched);
    // With both set, the result reads "Departamento: D; Municipios cuyo nombre contiene «x»".
    return parts.join(QStringLiteral("; "));
}

void writeRankingWorkbook(const QString& path, const Indicator& indicator, const QList<RankingRow>& rows,
                          const QString& filterText)
{
    requireWritable(path);
    // encodeName turns the path into the local 8-bit file name form that the C library expects.
    lxw_workbook* workbook = workbook_new(QFile::encodeName(path).constData());
    if (!workbook)
        throw std::runtime_error(cannotWriteMessage(path, workbookErrorText(LXW_ERROR_MEMORY_MALLOC_FAILED)).toStdString());
    const int columns = indicator.hasTotal ? 6 : 5;
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Ranking");
    lxw_format* header = workbook_add_format(workbook);
    format_set_bold(header);
    std::vector<std::optional<double>> values;
    for (const RankingRow& row : rows)
        values.push_back(row.value);
    lxw_format* valueFormat = workbook_add_format(workbook);
    // One format serves the whole Value column: "#,##0" when decimalsFor finds no decimals, two
    // decimals otherwise.
    format_set_num_format(valueFormat, decimalsFor(values) == 0 ? "#,##0" : "#,##0.00");
    lxw_format* shareFormat = workbook_add_format(workbook);
    format_set_num_format(shareFormat, "#,##0.00");

    // What the figures are, where they come from and which municipalities they are, above the table.
    lxw_row_t top = 0;
    lxw_format* title = workbook_add_format(workbook);
    format_set_bold(title);
    format_set_font_size(title, 13);
    const QString unit = indicator.unit.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(indicator.unit);
    worksheet_write_string(sheet, top++, 0, utf8(indicator.title + unit).constData(), title);
    if (!indicator.source.isEmpty())
        worksheet_write_string(sheet, top++, 0, utf8(QStringLiteral("Fuente: ") + indicator.source).constData(), nullptr);
    const QString filter = filterText.isEmpty() ? rankingFilterText({}, {}) : filterText;
    worksheet_write_string(sheet, top++, 0, utf8(QStringLiteral("Filtro: ") + filter).constData(), nullptr);
    if (indicator.sampleData) {
        lxw_format* note = workbook_add_format(workbook);
        format_set_bold(note);
        format_set_font_color(note, 0x800000);
        worksheet_write_string(sheet, top++, 0, kSampleDataNote, note);
    }
    ++top; // a blank line before the table

    for (int c = 0; c < columns; ++c) {
        // Only the "Valor" heading carries the unit.
        const QString heading = QString::fromUtf8(kHeaders[c]) + (c == kValueColumn ? unit : QString());
        worksheet_write_string(sheet, top, lxw_col_t(c), utf8(heading).constData(), header);
    }
    worksheet_set_column(sheet, 0, 0, 10, nullptr);
    worksheet_set_column(sheet, 1, 2, 28, nullptr);
    worksheet_set_column(sheet, 3, 3, 10, nullptr);
    worksheet_set_column(sheet, 4, 5, 18, nullptr);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const RankingRow& row = rows[i];
        // Data rows start just below the header row.
        const lxw_row_t r = top + lxw_row_t(i + 1);
        // Rows with position 0, a missing value or a missing share leave those cells empty rather
        // than holding text.
        if (row.position > 0)
            worksheet_write_number(sheet, r, 0, row.position, nullptr);
        worksheet_write_string(sheet, r, 1, utf8(row.municipality.name).constData(), nullptr);
        worksheet_write_string(sheet, r, 2, utf8(departmentName(row.municipality.department)).constData(), nullptr);
        worksheet_write_string(sheet, r, 3, utf8(row.municipality.code).constData(), nullptr);
        if (row.value)
            worksheet_write_number(sheet, r, 4, *row.value, valueFormat);
        if (row.share)
            worksheet_write_number(sheet, r, 5, *row.share, shareFormat);
    }
    // Freezing below the header keeps the heading block and the column titles in view while
    // scrolling.
    worksheet_freeze_panes(sheet, top + 1, 0);
    // On paper: landscape, every column on one page wide, the header on every page.
    worksheet_set_landscape(sheet);
    worksheet_set_paper(sheet, 9); // A4
    // One page wide, and 0 pages tall means as many pages as the rows need.
    worksheet_fit_to_pages(sheet, 1, 0);
    worksheet_repeat_rows(sheet, top, top);
    const lxw_error closed = workbook_close(workbook);
    // The partial file is removed before check throws.
    if (closed != LXW_NO_ERROR)
        QFile::remove(path);
    check(closed, path);
}
