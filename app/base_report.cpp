// Saving the current municipality's tables as a workbook.
#include "app/map.h"

#include "app/error_report.h"
#include "panels/sheet_grid.h"
#include "report/municipal_report.h"
#include "report/workbook_writer.h"

#include <QAction>
#include <QComboBox>
#include <QStatusBar>

// The action is added to the window with a window-wide context, so the Save shortcut fires
// whichever child widget has focus; the trigger runs SaveMunicipalReport inside reportingErrors.
void TBase::wireReportEvents()
{
    auto* save = new QAction(QStringLiteral("Guardar las tablas del municipio…"), this);
    save->setObjectName(QStringLiteral("GuardarTablas"));
    save->setShortcut(QKeySequence::Save);
    save->setShortcutContext(Qt::WindowShortcut);
    addAction(save);
    connect(save, &QAction::triggered, this, [this] { reportingErrors(this, [this] { SaveMunicipalReport(); }); });
}

namespace {

const char kNoMunicipality[] = "Elija primero un municipio: no hay tablas que guardar.";
const char kNoTables[] = "El municipio «%1» no tiene tablas que guardar.";

} // namespace

void TBase::SaveMunicipalReport()
{
    // Both checks are needed: after a failed search municipalityShown_ is false, while the
    // previous code is still kept.
    if (currentMunicipalityCode_.isEmpty() || !municipalityShown_)
        return statusBar()->showMessage(QString::fromUtf8(kNoMunicipality));
    // Only tabs that are visible become workbook sheets, in this fixed order; the third value is
    // true only for cxSpreadSheet6.
    const std::pair<QWidget*, SheetGrid*> tabs[] = {{cxTabSheet2, cxSpreadSheet2}, {cxTabSheet3, cxSpreadSheet3},
                                                    {cxTabSheet4, cxSpreadSheet4}, {cxTabSheet8, cxSpreadSheet1},
                                                    {cxTabSheet6, cxSpreadSheet6}};
    QList<WorkbookSheet> sheets;
    for (const auto& [tab, grid] : tabs) {
        if (isTabSheetVisible(tab))
            sheets.append({tabCaption(tab), &grid->sheet(), grid == cxSpreadSheet6});
    }
    if (sheets.isEmpty())
        return statusBar()->showMessage(QString::fromUtf8(kNoTables).arg(selectedName_));
    const QString path = platform_.askSavePath(this, reportFileName({currentMunicipalityCode_, selectedName_}));
    // An empty path ends the save without writing anything.
    if (path.isEmpty())
        return;
    writeWorkbook(path, sheets);
}
