// Every text of the tables shows whole: widened columns, or wrapped headings on taller rows.
#include "core/report/headless_panels.h"
#include "core/sheets/cell_font.h"
#include "core/sheets/text_fit.h"
#include "core/session/panel_loader.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QTemporaryDir>
#include <QtMath>

namespace {

const QString kDataFolder = QStringLiteral(RUVEL_SAMPLE_PROGRAM_FOLDER);

QFontMetricsF gridMetrics(const CellStyle& style)
{
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(96 / 0.0254));
        image.setDotsPerMeterY(qRound(96 / 0.0254));
        return image;
    }();
    return QFontMetricsF(sheetCellFont(style), &device);
}

// What is wrong with the cell's text as the sheet shows it; empty when it shows whole.
QString cutText(const SheetModel& sheet, CellRef cell)
{
    const QString text = sheet.displayText(cell);
    const CellStyle style = sheet.style(cell);
    const CellRect own = sheet.mergeAt(cell).value_or(CellRect{cell.column, cell.row, cell.column, cell.row});
    const QFontMetricsF metrics = gridMetrics(style);
    const int room = sheetPixelSize(sheet, own).width() - 2 * SheetModel::kTextMargin;
    if (style.wordBreak) {
        const QRectF taken = metrics.boundingRect(QRectF(0, 0, room, 1e6), Qt::TextWordWrap, text);
        if (taken.width() > room || taken.height() > sheetPixelSize(sheet, own).height())
            return QStringLiteral("«%1» takes %2×%3 in %4×%5")
                .arg(text)
                .arg(taken.width())
                .arg(taken.height())
                .arg(room)
                .arg(sheetPixelSize(sheet, own).height());
        return {};
    }
    const int width = qCeil(metrics.horizontalAdvance(text));
    // A filled cell is a coloured band or box: its text may not run over the blank cells beside it.
    const bool boxed = style.fill >= 0;
    if (boxed ? width > room : sheet.textSpan(cell, width).clipped)
        return QStringLiteral("«%1» is %2 pixels wide in %3").arg(text).arg(width).arg(room);
    return {};
}

TEST(TextFit, EveryTextOfEveryTableOfSampleMunicipalitiesShowsWhole)
{
    QStringList cut;
    QSet<QString> checked;
    const QStringList codes = {QStringLiteral("010101"), QStringLiteral("020101"), QStringLiteral("050101"),
                               QStringLiteral("070101"), QStringLiteral("031405")};
    for (const QString& code : codes) {
        HeadlessPanels panels(kDataFolder, code, QStringLiteral("Sucre"));
        PanelLoader(panels).runOrThrow();
        for (const TabEntry& entry : kTabTable) {
            if (entry.kind != TabKind::Sheet || !panels.isTabVisible(entry.tab))
                continue;
            const SheetModel& sheet = panels.sheet(entry.tab);
            for (const CellRef& cell : sheet.usedCells()) {
                const std::optional<CellRect> merged = sheet.mergeAt(cell);
                if (sheet.displayText(cell).isEmpty() || (merged && CellRef{merged->left, merged->top} != cell))
                    continue;
                checked.insert(sheet.displayText(cell));
                if (const QString wrong = cutText(sheet, cell); !wrong.isEmpty())
                    cut << QStringLiteral("%1, %2: %3").arg(code, QString::fromUtf8(entry.caption), wrong);
            }
        }
    }
    // The texts that were cut before the sheets fitted them are among those checked.
    for (const char* named : {"Peso vivo promedio (kg)", "TUBÉRCULOS Y RAÍCES", "FUENTE:  Sorbel, 2011",
                              "alcaldia.010101@example.org", "FUENTE:  Instituto Nacional de Estadística de Bolivia, 2011",
                              "SERIE HISTÓRICA, DECRETOS SUPREMOS DE EMERGENCIAS Y DESASTRES QUE INVOLUCRAN AL "
                              "MUNICIPIO DESDE EL 2006 AL 2010",
                              "FUENTE:  Ministerio de Economía y Finanzas Públicas, 2010",
                              "Alcaldía de Cuchumuela (Villa Gualberto Villarroel)"})
        EXPECT_TRUE(checked.contains(QString::fromUtf8(named))) << named;
    EXPECT_TRUE(cut.isEmpty()) << cut.size() << " cut texts:\n" << cut.join('\n').toStdString();
}

TEST(TextFit, WidensBlockedTextsWrapsLongHeadingsAndForgetsBothOnClear)
{
    SheetModel sheet;
    sheet.setColumnWidth(1, 60);
    sheet.setText({1, 1}, QStringLiteral("Producción de carne (t)"));
    sheet.setText({2, 1}, QStringLiteral("12"));                      // blocks the flow
    sheet.setText({1, 2}, QStringLiteral("Nota que cabe al fluir"));  // flows into empty cells
    sheet.setText({2, 4}, QStringLiteral("123456789012345678901234")); // a number never flows
    sheet.setNumberFormat({2, 4}, NumberFormat::WholeNumber);
    const QString heading = QStringLiteral("SERIE HISTÓRICA DE EVENTOS CLIMÁTICOS EXTREMOS REGISTRADOS EN EL MUNICIPIO "
                                           "DESDE EL AÑO 2002 HASTA EL AÑO 2010, SEGÚN LA DEFENSA CIVIL");
    sheet.setText({1, 6}, heading);
    sheet.setAlignment({1, 6}, HorizontalAlignment::Center);
    sheet.merge({1, 6, 3, 6});
    sheet.setText({0, 6}, QStringLiteral("x"));
    sheet.setText({4, 6}, QStringLiteral("x"));
    const qreal headingWidth = gridMetrics({}).horizontalAdvance(heading);

    ASSERT_NE(cutText(sheet, {1, 1}), QString());
    ASSERT_NE(cutText(sheet, {1, 6}), QString());
    fitSheetTexts(sheet);

    for (const CellRef cell : {CellRef{1, 1}, CellRef{2, 4}, CellRef{1, 6}})
        EXPECT_EQ(cutText(sheet, cell), QString());
    EXPECT_GT(sheet.columnWidth(1), 60);
    EXPECT_GT(sheet.columnWidth(2), SheetModel::kDefaultColumnWidth);
    EXPECT_TRUE(sheet.style({1, 6}).wordBreak);
    EXPECT_LT(sheetPixelSize(sheet, {1, 6, 3, 6}).width(), headingWidth); // wrapped, not stretched over one line
    EXPECT_GT(sheet.rowHeight(6), SheetModel::kDefaultRowHeight);
    EXPECT_EQ(sheet.rowHeight(2), SheetModel::kDefaultRowHeight);

    sheet.clearAll();
    EXPECT_EQ(sheet.columnWidth(1), 60);
    EXPECT_EQ(sheet.columnWidth(2), SheetModel::kDefaultColumnWidth);
    EXPECT_EQ(sheet.rowHeight(6), SheetModel::kDefaultRowHeight);
}

TEST(TextFit, KeepsTheTextsOfFilledCellsInsideTheirBoxes)
{
    SheetModel sheet;
    // A source line in a coloured merge over two columns, with blank columns beside it to run into.
    const QString source = QStringLiteral("FUENTE:  Ministerio de Economía y Finanzas Públicas, 2010");
    sheet.setText({1, 1}, source);
    sheet.setBold({1, 1});
    sheet.setFill({1, 1}, 34);
    sheet.merge({1, 1, 2, 1});
    // A source line in a coloured cell of its own.
    sheet.setColumnWidth(4, 60);
    sheet.setText({4, 3}, QStringLiteral("FUENTE:  Sorbel, 2011"));
    sheet.setFill({4, 3}, 42);

    ASSERT_GT(gridMetrics({.bold = true}).horizontalAdvance(source), sheetPixelSize(sheet, {1, 1, 2, 1}).width());
    ASSERT_NE(cutText(sheet, {1, 1}), QString());
    ASSERT_NE(cutText(sheet, {4, 3}), QString());
    fitSheetTexts(sheet);

    EXPECT_EQ(cutText(sheet, {1, 1}), QString());
    EXPECT_EQ(cutText(sheet, {4, 3}), QString());
    // The merge wraps onto a taller row: the columns of the table under it stay as they were.
    EXPECT_TRUE(sheet.style({1, 1}).wordBreak);
    EXPECT_EQ(sheet.columnWidth(1), SheetModel::kDefaultColumnWidth);
    EXPECT_EQ(sheet.columnWidth(2), SheetModel::kDefaultColumnWidth);
    EXPECT_GT(sheet.rowHeight(1), SheetModel::kDefaultRowHeight);
    // The single cell is widened.
    EXPECT_FALSE(sheet.style({4, 3}).wordBreak);
    EXPECT_GT(sheet.columnWidth(4), 60);
    EXPECT_EQ(sheet.rowHeight(3), SheetModel::kDefaultRowHeight);
}

} // namespace
