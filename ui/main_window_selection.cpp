// The search: the session looks the name up, and both panels show what it found.
#include "ui/main_window.h"

#include "core/records/municipality_code.h"
#include "ui/error_report.h"

#include <QCollator>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <malloc.h>

namespace {

const char kNotFound[] = "No se encontró el municipio «%1»";
const char kNothingTyped[] = "Escriba o elija el nombre de un municipio.";
const int kHeapTrimDelayMs = 1500;

} // namespace

void MainWindow::wireSelectionEvents()
{
    connect(mapPanel_, &MapPanel::searchRequested, this, [this] { reportingErrors(this, [this] { searchSelectorText(); }); });
    connect(session_, &MunicipalitySession::panelLoadDue, this, [this] {
        reportingErrors(this, [this] { dataTabs_->loadPanels(); });
        emit panelsLoaded();
        heapTrim_->start();
    });
    // A selection builds and drops tables, pages and pictures; once the window has been quiet a
    // moment, the freed heap goes back to the system instead of staying with the program.
    heapTrim_ = new QTimer(this);
    heapTrim_->setSingleShot(true);
    heapTrim_->setInterval(kHeapTrimDelayMs);
    connect(heapTrim_, &QTimer::timeout, this, [] { malloc_trim(0); });
    connect(dataTabs_, &DataTabs::pdmAvailable, mapPanel_->pdmButton, &QWidget::setVisible);
    connect(mapPanel_->fichaIneButton, &QPushButton::clicked, this,
        [this] { reportingErrors(this, [this] { dataTabs_->openFichaIne(); }); });
    connect(mapPanel_->pdmButton, &QPushButton::clicked, this,
        [this] { reportingErrors(this, [this] { dataTabs_->openPdm(); }); });

    // The national picture: the ranking follows the map's colours, and a table's number or a
    // ranking's row leads back to them.
    connect(mapPanel_, &MapPanel::indicatorShown, dataTabs_, &DataTabs::showRanking);
    connect(mapPanel_, &MapPanel::departmentsShown, dataTabs_, &DataTabs::hideRanking);
    connect(mapPanel_, &MapPanel::indicatorShown, this, [this] { exportRanking_->setEnabled(true); });
    connect(mapPanel_, &MapPanel::departmentsShown, this, [this] { exportRanking_->setEnabled(false); });
    connect(mapPanel_, &MapPanel::selectorHint, this, [this](const QString& hint) { statusBar()->showMessage(hint); });
    connect(dataTabs_, &DataTabs::colourMapRequested, this,
        [this](const QString& id) { reportingErrors(this, [&] { mapPanel_->colourBy(id); }); });
    connect(dataTabs_, &DataTabs::municipalityChosen, this,
        [this](const QString& code) { reportingErrors(this, [&] { selectCode(code); }); });
    connect(mapPanel_, &MapPanel::identifyRequested, this, [this](const MapPoint& point) {
        reportingErrors(this, [&] {
            if (const std::optional<MunicipalityEntry> pointed = session_->municipalityAt(point))
                selectCode(pointed->code);
        });
    });
    connect(mapPanel_, &MapPanel::mapBuilt, this, [this] { reportingErrors(this, [this] { listMunicipalities(); }); });
}

// The selector lists the data folder's own municipalities, alphabetically as a Spanish reader expects.
void MainWindow::listMunicipalities()
{
    QStringList names;
    for (const MunicipalityEntry& municipality : session_->municipalities())
        names.append(municipality.name);
    QCollator collator{QLocale(QLocale::Spanish, QLocale::Bolivia)};
    std::sort(names.begin(), names.end(), collator);
    mapPanel_->setMunicipalityNames(names);
}

void MainWindow::searchSelectorText()
{
    const std::optional<QString> name = mapPanel_->confirmSelectorText();
    if (!name)
        return;
    dataTabs_->prepareForSearch();
    showSelection(isSafeMunicipalityCode(*name) ? session_->select(*name) : session_->selectByName(*name), *name);
}

void MainWindow::selectCode(const QString& code)
{
    dataTabs_->prepareForSearch();
    showSelection(session_->select(code), code);
}

void MainWindow::showSelection(const std::optional<MunicipalityChoice>& found, const QString& asked)
{
    if (!found)
        return showSearchFailure(asked);
    mapPanel_->showSelectedName(found->name);
    mapPanel_->showMunicipality(*found);
    statusBar()->clearMessage();
}

// A search that finds nothing must not read as a municipality without data: the old outline,
// tables, pages and document buttons go, and the window says what happened.
void MainWindow::showSearchFailure(const QString& name)
{
    mapPanel_->clearMunicipality();
    dataTabs_->hideDataTabs();
    dataTabs_->openStartPage();
    dataTabs_->tabWidget->setCurrentWidget(dataTabs_->tabPage(PanelTab::FactSheet));
    const QString typed = name.simplified();
    statusBar()->showMessage(typed.isEmpty() ? QString::fromUtf8(kNothingTyped)
                                             : QString::fromUtf8(kNotFound).arg(typed));
}
