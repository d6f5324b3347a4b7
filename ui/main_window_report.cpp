// Saving the current municipality's tables as a workbook.
#include "ui/main_window.h"

#include "ui/sheet_grid.h"
#include "core/report/municipal_report.h"
#include "core/report/ranking_workbook.h"
#include "ui/ranking_page.h"
#include "core/report/workbook_writer.h"
#include "core/records/data_folder.h"

#include <QComboBox>
#include <QDir>
#include <QStatusBar>

namespace {

const char kNoMunicipality[] = "Elija primero un municipio: no hay tablas que guardar.";
const char kSaved[] = "Guardado en %1";
const char kNoTables[] = "El municipio «%1» no tiene tablas que guardar.";

} // namespace

void MainWindow::saveTables()
{
    // When the ranking page is current, the ranking workbook is saved instead, even if no
    // municipality is shown.
    if (dataTabs_->isRankingCurrent())
        return saveRanking();
    if (!session_->isShown())
        return statusBar()->showMessage(QString::fromUtf8(kNoMunicipality));
    // Only tabs whose sheet is visible give a model; a hidden tab gives reportSheets a nullptr.
    const QList<WorkbookSheet> sheets = reportSheets([this](PanelTab tab) -> const SheetModel* {
        return isTabSheetVisible(dataTabs_->tabPage(tab)) ? &dataTabs_->sheetGrid(tab)->sheet() : nullptr;
    });
    // When no sheets are produced, a message names the municipality and no dialog opens.
    if (sheets.isEmpty())
        return statusBar()->showMessage(QString::fromUtf8(kNoTables).arg(session_->name()));
    // The third field of the file-name argument is left default-constructed.
    const QString path = platform_.askSavePath(this, reportFileName({session_->code(), session_->name(), {}}));
    if (path.isEmpty())
        return;
    writeWorkbook(path, sheets, sampleDataNote(programFolder()));
    statusBar()->showMessage(QString::fromUtf8(kSaved).arg(QDir::toNativeSeparators(path)));
}

void MainWindow::saveRanking()
{
    const RankingPage& page = *dataTabs_->rankingPage;
    // The department is taken from the filter's item data, not from its shown text.
    const QString department = page.departmentFilter->currentData().toString();
    const QString path = platform_.askSavePath(this, rankingFileName(page.indicator(), department));
    if (path.isEmpty())
        return;
    writeRankingWorkbook(path, page.indicator(), page.rowsToSave(), page.filterText());
    statusBar()->showMessage(QString::fromUtf8(kSaved).arg(QDir::toNativeSeparators(path)));
}
