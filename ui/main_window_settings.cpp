// What the window keeps between sessions: its place and size, the splitter, the municipality,
// the map's colouring. The folder of the last save is kept by the platform's save dialog.
#include "ui/main_window.h"

#include "ui/error_report.h"
#include "ui/thematic_bar.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QSplitter>

namespace {

const char kGeometryKey[] = "ventana/geometria";
const char kSplitterKey[] = "ventana/divisor";
const char kMunicipalityKey[] = "sesion/municipio";
const char kIndicatorKey[] = "mapa/indicador";
const char kMethodKey[] = "mapa/clases";
const double kFirstStartShare = 0.9; // of the screen's free area

} // namespace

void TBase::restoreWindowPlace()
{
    if (!platform_.settings)
        return;
    QSettings& settings = *platform_.settings;
    if (restoreGeometry(settings.value(QString::fromLatin1(kGeometryKey)).toByteArray())) {
        cxSplitter1->restoreState(settings.value(QString::fromLatin1(kSplitterKey)).toByteArray());
        return;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    QRect place(QPoint(), (QSizeF(free.size()) * kFirstStartShare).toSize());
    place.moveCenter(free.center());
    setGeometry(place);
}

// Once the map is built: the colouring first, so that the municipality is fitted beside its legend.
void TBase::restoreLastChoices()
{
    if (!platform_.settings)
        return;
    QSettings& settings = *platform_.settings;
    const int method = mapPanel_->thematicBar->ClasesPor->findData(settings.value(QString::fromLatin1(kMethodKey)));
    if (method >= 0)
        mapPanel_->thematicBar->ClasesPor->setCurrentIndex(method);
    const QString indicator = settings.value(QString::fromLatin1(kIndicatorKey)).toString();
    if (!indicator.isEmpty())
        mapPanel_->colourBy(indicator);
    const QString code = settings.value(QString::fromLatin1(kMunicipalityKey)).toString();
    if (session_->municipalityOfCode(code)) // a code the data folder lacks selects nothing
        selectCode(code);
}

void TBase::saveChoices()
{
    if (!platform_.settings)
        return;
    QSettings& settings = *platform_.settings;
    settings.setValue(QString::fromLatin1(kGeometryKey), saveGeometry());
    settings.setValue(QString::fromLatin1(kSplitterKey), cxSplitter1->saveState());
    settings.setValue(QString::fromLatin1(kMunicipalityKey), session_->isShown() ? session_->code() : QString());
    settings.setValue(QString::fromLatin1(kIndicatorKey), mapPanel_->thematicBar->chosenId());
    settings.setValue(QString::fromLatin1(kMethodKey), mapPanel_->thematicBar->ClasesPor->currentData());
    settings.sync();
}

void TBase::closeEvent(QCloseEvent* event)
{
    reportingErrors(this, [this] { saveChoices(); });
    QMainWindow::closeEvent(event);
}
