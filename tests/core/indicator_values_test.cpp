/*
 * Checks that indicator values read from the sample folder's record files are the numbers the
 * panels show once loaded without a window. valueOf reads every municipality's values the way the
 * map does and picks one by code. tabOf and tabCellOf find the tab and the label with its value
 * placement. shownCell scans the tab for that label, and shownInTab reads the number there, or 0
 * for an item its table leaves out. A final test builds a small temporary folder to check missing
 * values and a changed file.
 */
#include "core/indicators/indicator_catalogue.h"
#include "core/indicators/indicator_cells.h"
#include "core/indicators/indicator_set.h"
#include "core/indicators/record_file_source.h"
#include "core/report/headless_panels.h"
#include "core/session/panel_loader.h"
#include "tests/core/tab_cells.h"
#include "tests/map/shapefile_fixture.h"
#include "tests/sheets/record_fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <cmath>

namespace {

// The folder path arrives as a build-time macro; a slash is appended so file names can be joined
// to it directly.
const QString kSampleFolder = QStringLiteral(RUVEL_SAMPLE_PROGRAM_FOLDER "/");

const QList<MunicipalityEntry>& sampleMunicipalities()
{
    // A function-local static, so the directory is read once and shared by every test in the
    // process.
    static const QList<MunicipalityEntry> directory = readMunicipalityDirectory(kSampleFolder);
    return directory;
}

// The value for one municipality, read with all the others as the map reads it.
std::optional<double> valueOf(const Indicator& indicator, const QString& code)
{
    const QList<MunicipalityEntry>& municipalities = sampleMunicipalities();
    // The values come back in the same order as the municipalities, so index i matches entry i.
    const auto values = folderIndicators(kSampleFolder).values(indicator, municipalities);
    for (qsizetype i = 0; i < municipalities.size(); ++i)
        if (municipalities[i].code == code)
            return values[std::size_t(i)];
    return std::nullopt;
}

// The label and value place a person reads the indicator's number by.
tab_cells::TabCell tabCellOf(const Indicator& indicator)
{
    // Uses the id up to the first colon: "superficie_cultivo:quinua" looks up
    // "superficie_cultivo", while an id without a colon is used whole.
    const QString catalogueId = indicator.id.section(QLatin1Char(':'), 0, 0);
    for (const tab_cells::TabCell& cell : tab_cells::kTabCells)
        if (catalogueId == QLatin1String(cell.id))
            return cell;
    // An empty label means no entry; the catalogue test requires every catalogue id to find one.
    return {"", "", ""};
}

PanelTab tabOf(const Indicator& indicator)
{
    // Matches the indicator's tab caption against the table, falling back to the fact sheet when
    // none matches.
    for (const TabEntry& entry : kTabTable)
        if (QString::fromUtf8(entry.caption) == indicator.tab)
            return entry.tab;
    return PanelTab::FactSheet;
}

// The livestock products' tables stand one under the other and share their labels: the search
// starts at the table's heading and ends at its source line.
const QHash<QString, QString> kHeadings = {
    {"carne.verid", "PRODUCCIÓN DE CARNE"}, {"leche.verid", "PRODUCCIÓN DE LECHE"},
    {"huevo.verid", "PRODUCCIÓN DE HUEVO"}, {"cuero.verid", "PRODUCCIÓN DE CUERO"},
    {"fibra.verid", "PRODUCCIÓN DE FIBRA"}};

// The cell the loaded tab shows the indicator's number in, found in the whole tab.
std::optional<CellRef> shownCell(HeadlessPanels& panels, const Indicator& indicator)
{
    const SheetModel& sheet = panels.sheet(tabOf(indicator));
    const tab_cells::TabCell tabCell = tabCellOf(indicator);
    // Per-item ids (those with a colon) search for the item's own name; the others use the
    // catalogue label.
    const QString label = indicator.id.contains(QLatin1Char(':')) ? indicator.item : QString::fromUtf8(tabCell.label);
    // The placement is either "abajo", meaning the value sits in the cell below the label, or a
    // column letter on the label's row; for example, "D" gives zero-based column 3.
    const QString place = QString::fromLatin1(tabCell.value);
    const bool headed = kHeadings.contains(indicator.fileName);
    // For the headed livestock files, matching starts only once the heading has been seen. After
    // that it stays on, and the scan stops at the first "FUENTE:" line.
    bool inTable = !headed;
    for (const CellRef& cell : sheet.usedCells()) {
        if (headed && inTable && sheet.text(cell).startsWith("FUENTE:"))
            break;
        inTable = inTable || sheet.text(cell) == kHeadings.value(indicator.fileName);
        if (inTable && sheet.text(cell) == label)
            return place == QLatin1String("abajo") ? CellRef{cell.column, cell.row + 1}
                                                   : CellRef{place[0].unicode() - u'A', cell.row};
    }
    return std::nullopt;
}

// The number in that cell; 0 for a crop or a species' product that the municipality's table has no row for.
std::optional<double> shownInTab(HeadlessPanels& panels, const Indicator& indicator)
{
    const SheetModel& sheet = panels.sheet(tabOf(indicator));
    if (const std::optional<CellRef> cell = shownCell(panels, indicator)) {
        const CellValue value = sheet.value(*cell);
        // A cell that holds text or nothing counts as no value.
        return value.kind == CellValue::Kind::Number ? std::optional<double>(value.number) : std::nullopt;
    }
    // If the label is not found, item-listing indicators read 0, but only where the tab has rows
    // for the file; anything else has no value.
    const bool listsItems = indicator.id.contains(':') || kHeadings.contains(indicator.fileName);
    return listsItems && sheet.tableRows(indicator.fileName) ? std::optional<double>(0) : std::nullopt;
}

TEST(IndicatorCatalogue, HoldsTheFixedIdsOnceEachWithTitleUnitAndSource)
{
    QSet<QString> ids;
    for (const Indicator& indicator : indicatorCatalogue()) {
        EXPECT_FALSE(ids.contains(indicator.id)) << indicator.id.toStdString();
        ids.insert(indicator.id);
        EXPECT_FALSE(indicator.title.isEmpty() || indicator.unit.isEmpty() || indicator.source.isEmpty())
            << indicator.id.toStdString();
        // Every file named in the catalogue must have a table writer, and every id a label to be
        // read by.
        EXPECT_NE(tableWriterFor(indicator.fileName), nullptr) << indicator.fileName.toStdString();
        EXPECT_NE(QString::fromUtf8(tabCellOf(indicator).label), QString()) << indicator.id.toStdString();
    }
    for (const char* id : {"superficie_cultivada", "valor_agricola", "cabezas_ganado", "eventos_extremos", "ejecucion_riesgo"})
        EXPECT_TRUE(ids.contains(QString::fromLatin1(id))) << id;
}

TEST(IndicatorValues, AreTheNumbersTheTabsShow)
{
    IndicatorSet& indicators = folderIndicators(kSampleFolder);
    // The sample folder lists 337 municipalities; the lookups below depend on it.
    ASSERT_EQ(sampleMunicipalities().size(), 337);
    // Read off the sample data's tables for Sucre.
    const struct {
        const char* id;
        double value;
    } sucre[] = {
        {"superficie_cultivada", 2849}, {"valor_agricola", 17992.83}, {"cabezas_ganado", 126406},
        {"eventos_extremos", 10},       {"ejecucion_riesgo", 97.51},  {"cabezas_bovinos", 7724},
        {"superficie_cultivo:quinua", 0},                              {"superficie_cultivo:mani", 430},
    };
    for (const auto& c : sucre) {
        const std::optional<Indicator> indicator = indicators.find(QString::fromLatin1(c.id));
        ASSERT_TRUE(indicator) << c.id;
        EXPECT_EQ(valueOf(*indicator, "010101"), c.value) << c.id;
    }

    // Every catalogue entry, for municipalities across the country, against the loaded tabs.
    const QList<Indicator> catalogue = indicators.indicators();
    // The set holds more indicators than the fixed catalogue because each crop adds its own
    // per-item entry.
    ASSERT_GT(catalogue.size(), indicatorCatalogue().size()) << "the crops are listed";
    for (const char* code : {"010101", "020101", "051201", "070901", "090101", "020203"}) {
        HeadlessPanels panels(kSampleFolder, QString::fromLatin1(code), QStringLiteral("x"));
        PanelLoader(panels).runOrThrow();
        // Compares optionals, so a value missing on the map must also be missing in the tab.
        for (const Indicator& indicator : catalogue)
            EXPECT_EQ(valueOf(indicator, QString::fromLatin1(code)), shownInTab(panels, indicator))
                << code << " " << indicator.id.toStdString();
    }
}

// On the map and in the ranking a crop the municipality does not grow weighs 0, as does a species'
// product its table does not list; only a municipality that the file has no table for has no value.
TEST(IndicatorValues, AnItemTheTableDoesNotListIsZeroAndNoTableIsNoValue)
{
    IndicatorSet& indicators = folderIndicators(kSampleFolder);
    const struct {
        const char* code;
        const char* id;
        std::optional<double> value;
        const char* why;
    } cases[] = {
        {"010101", "superficie_cultivo:quinua", 0, "Sucre grows no quinoa"},
        {"020105", "superficie_cultivo:quinua", std::nullopt, "El Alto has no table of crops"},
        {"020203", "leche_caprinos", 0, "Huarina's milk table lists no goats"},
        {"090101", "fibra_ovinos", std::nullopt, "Cobija has no fibre table"},
        {"022002", "carne_ovinos", std::nullopt, "Alto Beni has no data at all"},
        {"010101", "carne_ovinos", 75.2, "Sucre's mutton"},
    };
    for (const auto& c : cases) {
        const std::optional<Indicator> indicator = indicators.find(QString::fromLatin1(c.id));
        ASSERT_TRUE(indicator) << c.id;
        EXPECT_EQ(valueOf(*indicator, QString::fromLatin1(c.code)), c.value) << c.why;
    }
}

TEST(IndicatorCells, NameTheIndicatorOfEveryCatalogueNumberInTheLoadedTabsAndOfNoOtherCell)
{
    const QList<Indicator> catalogue = folderIndicators(kSampleFolder).indicators();
    // Potosí's livestock tables repeat their labels one under the other.
    for (const char* code : {"010101", "050101", "070901"}) {
        HeadlessPanels panels(kSampleFolder, QString::fromLatin1(code), QStringLiteral("x"));
        PanelLoader(panels).runOrThrow();
        QSet<QString> named;
        for (const Indicator& indicator : catalogue) {
            const std::optional<CellRef> shownAt = shownCell(panels, indicator);
            const std::optional<double> shown = shownInTab(panels, indicator);
            // Only indicators whose number is on show in this municipality's tabs are checked.
            if (!shownAt || !shown)
                continue;
            const SheetModel& sheet = panels.sheet(tabOf(indicator));
            const std::optional<CellRef> cell = indicatorCell(sheet, indicator);
            ASSERT_TRUE(cell) << code << " " << indicator.id.toStdString();
            EXPECT_EQ(sheet.value(*cell).number, *shown) << code << " " << indicator.id.toStdString();
            // indicatorCell and indicatorAt must be inverses: the cell found for an indicator
            // names that same indicator.
            const std::optional<Indicator> found = indicatorAt(sheet, *cell);
            EXPECT_EQ(found ? found->id : QString(), indicator.id) << code;
            named.insert(indicator.id);
        }
        EXPECT_GT(named.size(), 20) << code;
        const SheetModel& agricultural = panels.sheet(PanelTab::Agricultural);
        // A title cell and a cell below every table must name no indicator.
        EXPECT_FALSE(indicatorAt(agricultural, {1, 1})) << "a title";
        EXPECT_FALSE(indicatorAt(agricultural, {2, 200})) << "below every table";
    }
}

TEST(IndicatorValues, AreMissingWithoutARecordOrANumberAndFollowAChangedFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath("bases"));
    fixture::writeMiniBolivia(folder.filePath("bases"));
    const QString agricultural = folder.filePath("bases/agricola.verid");
    // Rewrites the agricultural file each time with a chosen area for La Paz; the other two
    // records stay the same.
    const auto write = [&](const QString& laPazArea) {
        fixture::RecordFileBuilder()
            .titles({"CULTIVO", "SUPERFICIE (ha)", "REND. (t/ha)", "PROD. (t)", "VALOR (miles de Bs)"})
            .municipality("020101", {laPazArea, "1", "1", "1"})
            .municipality("050101", {"250", "1", "1", "1"})
            .municipality("050102", {"", "1", "1", "1"})
            .writeTo(agricultural);
    };
    write("s/d");
    IndicatorSet indicators;
    indicators.addSource(std::make_unique<RecordFileSource>(folder.path()));
    const QList<MunicipalityEntry> municipalities = readMunicipalityDirectory(folder.path());
    const Indicator area = *indicators.find("superficie_cultivada");
    QStringList codes;
    for (const MunicipalityEntry& entry : municipalities)
        codes << entry.code;
    // Four municipalities have codes; the lake in the mini folder has none.
    ASSERT_EQ(codes, QStringList({"020101", "050101", "050102", "080201"})) << "the lake has no code";
    using Values = std::vector<std::optional<double>>;
    // "s/d" and an empty cell read as no value, and 080201, which has no record, also has none;
    // only 050101's 250 comes through.
    EXPECT_EQ(indicators.values(area, municipalities), (Values{std::nullopt, 250.0, std::nullopt, std::nullopt}))
        << "\"s/d\" and an empty cell are no value; a municipality without its record has none";
    EXPECT_EQ(indicators.values(*indicators.find("cabezas_ganado"), municipalities), Values(4)) << "no file, no values";

    // A rewrite of the same size is told by its time, which the file system keeps in clock ticks.
    QThread::msleep(30);
    write("1200.5");
    // The same set, not rebuilt, now reads the rewritten file.
    EXPECT_EQ(indicators.values(area, municipalities), (Values{1200.5, 250.0, std::nullopt, std::nullopt}));
    // An unknown id gives an empty optional.
    EXPECT_FALSE(indicators.find("no_existe"));
}

} // namespace
