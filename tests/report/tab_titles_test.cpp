// Every data tab of every municipality of the sample data, loaded as the window loads them: the
// tab's first table opens with the municipality's title row, which the workbook repeats on each
// printed page and the printed profile shows.
#include "core/report/headless_panels.h"
#include "core/map/municipality_directory.h"
#include "core/session/panel_loader.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

const QString kDataFolder = QStringLiteral(RUVEL_SAMPLE_PROGRAM_FOLDER);

// The first text of the sheet's first table, by row then column; empty for a sheet without tables.
QString firstTextOfFirstTable(const SheetModel& sheet)
{
    const QList<SheetModel::NotedTable> tables = sheet.notedTables();
    if (tables.isEmpty())
        return {};
    for (const CellRef& cell : sheet.usedCells())
        if (cell.row >= tables.first().firstRow && cell.row <= tables.first().lastRow && !sheet.text(cell).isEmpty())
            return sheet.text(cell);
    return {};
}

TEST(TabTitles, EveryShownTabOfEveryMunicipalityOpensWithItsTitleRow)
{
    const QList<MunicipalityEntry> municipalities = readMunicipalityDirectory(kDataFolder);
    ASSERT_EQ(municipalities.size(), 337);
    QStringList wrong;
    int shownTabs = 0;
    for (const MunicipalityEntry& municipality : municipalities) {
        HeadlessPanels panels(kDataFolder, municipality.code, municipality.name);
        PanelLoader(panels).runOrThrow();
        for (const TabEntry& entry : kTabTable) {
            if (entry.kind != TabKind::Sheet || !panels.isTabVisible(entry.tab))
                continue;
            ++shownTabs;
            const QString first = firstTextOfFirstTable(panels.sheet(entry.tab));
            if (first != QStringLiteral("Municipio ") + municipality.name)
                wrong << QStringLiteral("%1 %2, %3: «%4»").arg(municipality.code, municipality.name,
                                                                QString::fromUtf8(entry.caption), first);
        }
    }
    EXPECT_GT(shownTabs, 4 * 300);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " tabs:\n" << wrong.join('\n').toStdString();
}

} // namespace
