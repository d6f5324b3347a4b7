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

void TBase::wireSelectionEvents()
{
    connect(mapPanel_, &MapPanel::searchRequested, this, [this] { reportingErrors(this, [this] { cxButton12Click(); }); });
    connect(session_, &MunicipalitySession::panelLoadDue, this, [this] {
        reportingErrors(this, [this] { dataTabs_->LoadPanels(); });
        emit panelsLoaded();
        heapTrim_->start();
    });
    // A selection builds and drops tables, pages and pictures; once the window has been quiet a
    // moment, the freed heap goes back to the system instead of staying with the program.
    heapTrim_ = new QTimer(this);
    heapTrim_->setSingleShot(true);
    heapTrim_->setInterval(kHeapTrimDelayMs);
    connect(heapTrim_, &QTimer::timeout, this, [] { malloc_trim(0); });
    connect(dataTabs_, &DataTabs::pdmAvailable, mapPanel_->cxButton14, &QWidget::setVisible);
    connect(mapPanel_->cxButton13, &QPushButton::clicked, this,
        [this] { reportingErrors(this, [this] { dataTabs_->cxButton13Click(); }); });
    connect(mapPanel_->cxButton14, &QPushButton::clicked, this,
        [this] { reportingErrors(this, [this] { dataTabs_->cxButton14Click(); }); });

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
void TBase::listMunicipalities()
{
    QStringList names;
    for (const MunicipalityEntry& municipality : session_->municipalities())
        names.append(municipality.name);
    QCollator collator{QLocale(QLocale::Spanish, QLocale::Bolivia)};
    std::sort(names.begin(), names.end(), collator);
    mapPanel_->setMunicipalityNames(names);
}

void TBase::cxButton12Click()
{
    const std::optional<QString> name = mapPanel_->confirmSelectorText();
    if (!name)
        return;
    dataTabs_->prepareForSearch();
    showSelection(isSafeMunicipalityCode(*name) ? session_->select(*name) : session_->selectByName(*name), *name);
}

void TBase::selectCode(const QString& code)
{
    dataTabs_->prepareForSearch();
    showSelection(session_->select(code), code);
}

void TBase::showSelection(const std::optional<MunicipalityChoice>& found, const QString& asked)
{
    if (!found)
        return showSearchFailure(asked);
    mapPanel_->showSelectedName(found->name);
    mapPanel_->showMunicipality(*found);
    statusBar()->clearMessage();
}

// A search that finds nothing must not read as a municipality without data: the old outline,
// tables, pages and document buttons go, and the window says what happened.
void TBase::showSearchFailure(const QString& name)
{
    mapPanel_->clearMunicipality();
    dataTabs_->hideDataTabs();
    dataTabs_->openStartPage();
    dataTabs_->cxPageControl1->setCurrentWidget(dataTabs_->cxTabSheet1);
    const QString typed = name.simplified();
    statusBar()->showMessage(typed.isEmpty() ? QString::fromUtf8(kNothingTyped)
                                             : QString::fromUtf8(kNotFound).arg(typed));
}
