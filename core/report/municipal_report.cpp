#include "core/report/municipal_report.h"

#include "core/records/data_folder.h"
#include "core/session/panel_loader.h"
#include "core/report/headless_panels.h"
#include "core/report/workbook_writer.h"

QString reportFileName(const MunicipalityEntry& municipality)
{
    QString name = municipality.name;
    name.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char('\\'), QLatin1Char('-'));
    return municipality.code + QLatin1Char(' ') + name + QStringLiteral(".xlsx");
}

void writeMunicipalReport(const QString& dataFolder, const MunicipalityEntry& municipality, const QString& path)
{
    HeadlessPanels panels(dataFolder, municipality.code, municipality.name);
    PanelLoader(panels).runOrThrow();
    writeWorkbook(path, panels.reportSheets(), sampleDataNote(dataFolder));
}
