/*
 * Writes sheets to an .xlsx file with writeWorkbook, then reads each one back through
 * readWorkbookBack, which returns one JSON object per worksheet. The tests check styling, values,
 * merges, sizes and print setup. Cells are addressed as {column, row} counted from zero, so {1, 1}
 * lands in B2. Only formulas set with setFormula are expected back as formulas; any other text
 * beginning with "=" stays a string. A path whose folder is missing must throw std::runtime_error
 * naming the file.
 */
#include "core/sheets/sheet_model.h"
#include "core/report/workbook_writer.h"
#include "tests/sheets/fake_panel_host.h"
#include "tests/sheets/record_fixture.h"
#include "tests/report/workbook_reader.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

TEST(WorkbookWriter, KeepsTheSheetsLook)
{
    SheetModel sheet;
    sheet.setText({1, 1}, QStringLiteral("Municipio Potosí"));
    sheet.setBold({1, 1});
    sheet.setFontSize({1, 1}, 15);
    // Font colour index 1 and fill index 42 are expected back as the hex strings asserted below.
    sheet.setFontColour({1, 1}, 1);
    sheet.setFill({1, 1}, 42);
    sheet.setAlignment({1, 1}, HorizontalAlignment::Center);
    // Columns 1 to 4 of zero-based row 1 become the range B2:E2.
    sheet.merge({1, 1, 4, 1});
    sheet.setText({1, 2}, QStringLiteral("1234.5"));
    sheet.setNumberFormat({1, 2}, NumberFormat::TwoDecimals);
    sheet.setText({2, 2}, QStringLiteral("7"));
    sheet.setFormula({3, 2}, QStringLiteral("=B3+C3"));
    sheet.setNumberFormat({3, 2}, NumberFormat::WholeNumber);
    // Stores B3 + C3 = 1234.5 + 7 = 1241.5 in D3. The file carries this as the cached value
    // checked below.
    sheet.recalculate();
    sheet.setText({1, 3}, QStringLiteral("FUENTE:  Ejemplo"));
    sheet.setWordBreak({1, 3});
    // B4 gets three edges and C4 only its top, so each edge must be written on its own.
    for (Edge edge : {Edge::Left, Edge::Top, Edge::Bottom})
        sheet.setEdge({1, 3}, edge);
    sheet.setEdge({2, 3}, Edge::Top);
    sheet.setColumnWidth(0, 15);
    // Column A is set to 15 pixels and row 2 to 30 pixels. The file should hold 15 / 7 ≈ 2.14
    // characters and 30 × 0.75 = 22.5 points.
    sheet.setRowHeight(1, 30);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("libro.xlsx"));
    writeWorkbook(path, {{QStringLiteral("Producción Agrícola"), &sheet}});

    const QJsonArray book = readWorkbookBack(path);
    ASSERT_EQ(book.size(), 1);
    const QJsonObject ws = book[0].toObject();
    EXPECT_EQ(ws["name"].toString(), "Producción Agrícola");
    EXPECT_EQ(ws["merges"].toArray().first().toString(), "B2:E2");
    const QJsonObject cells = ws["cells"].toObject();

    const QJsonObject title = cells["B2"].toObject();
    EXPECT_EQ(title["value"].toString(), "Municipio Potosí");
    EXPECT_TRUE(title["bold"].toBool());
    EXPECT_EQ(title["size"].toDouble(), 15);
    EXPECT_EQ(title["font_colour"].toString(), "FFFFFF");
    EXPECT_EQ(title["fill"].toString(), "99CC00");
    EXPECT_EQ(title["align"].toString(), "center");
    EXPECT_EQ(title["font"].toString(), "Calibri");

    EXPECT_EQ(cells["B3"].toObject()["value"].toDouble(), 1234.5);
    EXPECT_EQ(cells["B3"].toObject()["number_format"].toString(), "#,##0.00");
    EXPECT_EQ(cells["D3"].toObject()["formula"].toString(), "=B3+C3");
    EXPECT_EQ(cells["D3"].toObject()["value"].toDouble(), 1241.5);
    EXPECT_EQ(cells["D3"].toObject()["number_format"].toString(), "#,##0");

    EXPECT_EQ(cells["B4"].toObject()["edges"].toArray(), (QJsonArray{"left", "top", "bottom"}));
    EXPECT_TRUE(cells["B4"].toObject()["wrap"].toBool());
    EXPECT_EQ(cells["C4"].toObject()["edges"].toArray(), QJsonArray{"top"});

    // The file stores widths in characters of 7 pixels, the cell padding included.
    EXPECT_NEAR(ws["widths"].toObject()["A"].toDouble(), 15 / 7.0, 0.01);
    EXPECT_NEAR(ws["widths"].toObject()["B"].toDouble(), 150 / 7.0, 0.01); // the default width
    EXPECT_NEAR(ws["heights"].toObject()["2"].toDouble(), 22.5, 0.01); // 30 pixels

    // Printed: landscape A4, one page wide, the municipality's title row on every page.
    const QJsonObject page = ws["page"].toObject();
    EXPECT_EQ(page["orientation"].toString(), "landscape");
    EXPECT_EQ(page["paper"].toVariant().toInt(), 9);
    EXPECT_TRUE(page["fit_to_page"].toBool());
    EXPECT_EQ(page["fit_width"].toVariant().toInt(), 1);
    EXPECT_EQ(page["fit_height"].toVariant().toInt(), 0);
    // The merged title sits in spreadsheet row 2, which is named as the repeated print rows.
    EXPECT_EQ(page["title_rows"].toString(), "$2:$2");
}

TEST(WorkbookWriter, OnlyTheProgramsFormulasGoOutAsFormulas)
{
    SheetModel sheet;
    // Three texts that look like formulas are set as plain text. E2 gets the same SUM through
    // setFormula.
    sheet.setText({1, 1}, QStringLiteral("=HYPERLINK(\"http://example.org\",\"x\")"));
    sheet.setText({2, 1}, QStringLiteral("=cmd|' /C calc'!A0"));
    sheet.setText({3, 1}, QStringLiteral("=SUM(B1:B1)"));
    sheet.setFormula({4, 1}, QStringLiteral("=SUM(B1:B1)"));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("libro.xlsx"));
    writeWorkbook(path, {{QStringLiteral("Hoja"), &sheet}});

    const QJsonObject cells = readWorkbookBack(path)[0].toObject()["cells"].toObject();
    for (const char* text : {"B2", "C2", "D2"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(cells[text].toObject()["formula"].isNull());
        // Type "s" means the cell is stored as a string.
        EXPECT_EQ(cells[text].toObject()["type"].toString(), "s");
    }
    EXPECT_EQ(cells["B2"].toObject()["value"].toString(), "=HYPERLINK(\"http://example.org\",\"x\")");
    EXPECT_EQ(cells["D2"].toObject()["value"].toString(), "=SUM(B1:B1)");
    EXPECT_EQ(cells["E2"].toObject()["formula"].toString(), "=SUM(B1:B1)");
}

TEST(WorkbookWriter, TheProgramsFormulaGoesOutAsAFormulaWhateverItsValue)
{
    // A head count "s/d" gives the total the error value; a data text that looks like a formula is still data.
    ProgramFolder folder;
    // Record for 010101: Bovinos holds "s/d", Ovinos holds formula-like text, and the rest are
    // numbers.
    fixture::RecordFileBuilder()
        .titles({"", "Bovinos", "Ovinos", "Porcinos", "Camélidos", "Caprinos", "Equinos", "Asnales", "Aves"})
        .record({"010101", "s/d", "=HYPERLINK(\"http://example.org\",\"x\")", "3", "4", "5", "6", "7", "8"})
        .writeTo(folder.file("bases/ganado.verid"));
    FakePanelHost host;
    host.folder = folder.path();
    host.load();
    const SheetModel& sheet = host.sheet(PanelTab::Livestock);
    // The livestock total in D3 cannot add "s/d", so it shows the error.
    ASSERT_EQ(sheet.displayText({3, 2}), "#VALUE!");

    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("libro.xlsx"));
    writeWorkbook(path, {{QStringLiteral("Producción Pecuaria"), &sheet}});

    const QJsonObject cells = readWorkbookBack(path)[0].toObject()["cells"].toObject();
    const QJsonObject total = cells["D3"].toObject();
    // The formula goes out unchanged, while its cached value keeps the error text.
    EXPECT_EQ(total["formula"].toString(), "=B5+C5+D5+E5+B7+C7+D7+E7");
    EXPECT_EQ(total["value"].toString(), "#VALUE!");
    EXPECT_EQ(total["number_format"].toString(), "#,##0");
    // The record's values land in row 5 from column B. Text stays text, and "3" is written as the
    // number 3.
    EXPECT_EQ(cells["B5"].toObject()["value"].toString(), "s/d");
    EXPECT_TRUE(cells["C5"].toObject()["formula"].isNull());
    EXPECT_EQ(cells["C5"].toObject()["value"].toString(), "=HYPERLINK(\"http://example.org\",\"x\")");
    EXPECT_EQ(cells["D5"].toObject()["value"].toDouble(), 3);
}

TEST(WorkbookWriter, UnwritablePathIsAnErrorWithTheFileNamed)
{
    SheetModel sheet;
    // No such folder exists under /proc, so the write cannot succeed.
    const QString path = QStringLiteral("/proc/no-such-folder/libro.xlsx");
    try {
        writeWorkbook(path, {{QStringLiteral("Hoja"), &sheet}});
        // Reached only if writeWorkbook returned without throwing.
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(path));
        // The message also names the missing folder, in the program's Spanish.
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QString::fromUtf8("la carpeta «/proc/no-such-folder» no existe")))
            << error.what();
    }
}

} // namespace
