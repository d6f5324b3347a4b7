/*
 * Writes a municipality's report as a workbook. It loads the panels without a window and gathers
 * the visible sheet tabs in kTabTable order. They are then written with the data folder's
 * sample-data note.
 */
#include "core/report/municipal_report.h"

#include "core/records/data_folder.h"
#include "core/session/panel_loader.h"
#include "core/report/headless_panels.h"
#include "core/report/output_file.h"
#include "core/report/workbook_writer.h"

QString reportFileName(const MunicipalityEntry& municipality)
{
    // "<code> <name>.xlsx", where only the name goes through fileNameSafe.
    return municipality.code + QLatin1Char(' ') + fileNameSafe(municipality.name) + QStringLiteral(".xlsx");
}

QList<WorkbookSheet> reportSheets(const std::function<const SheetModel*(PanelTab)>& shownSheet)
{
    QList<WorkbookSheet> sheets;
    for (const TabEntry& entry : kTabTable) {
        if (entry.kind != TabKind::Sheet)
            continue;
        // A null sheet leaves the tab out of the workbook.
        if (const SheetModel* sheet = shownSheet(entry.tab))
            sheets.append({QString::fromUtf8(entry.caption), sheet, entry.gridLines});
    }
    return sheets;
}

void writeMunicipalReport(const QString& dataFolder, const MunicipalityEntry& municipality, const QString& path)
{
    HeadlessPanels panels(dataFolder, municipality.code, municipality.name);
    // A load error throws before writeWorkbook, so no file is written.
    PanelLoader(panels).runOrThrow();
    writeWorkbook(path, panels.reportSheets(), sampleDataNote(dataFolder));
}
