// The menu bar: every command of the ribbon, the map pad and the shortcuts, where a new user
// looks for them.
#include "ui/main_window.h"

#include "ui/error_report.h"
#include "ui/map_control.h"
#include "ui/thematic_bar.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>

namespace {

const char kQuickGuideTitle[] = "Guía rápida de Ruvel";
const char kQuickGuide[] =
    "<h3>Elegir un municipio</h3>"
    "<p>Escriba su nombre o su código INE de seis dígitos en «Municipio de:» y pulse Intro "
    "(<b>Ctrl+F</b> lleva allí). Si varios nombres contienen lo escrito, elija uno de la lista. "
    "También puede hacer doble clic en el mapa y luego un clic sobre el municipio.</p>"
    "<h3>El mapa</h3>"
    "<p>La rueda del ratón acerca y aleja alrededor del puntero; arrastre para mover el mapa. "
    "<b>Colorear por:</b> colorea los municipios según un dato, y la pestaña «Ranking nacional» "
    "los ordena; «Departamentos» vuelve al mapa de siempre.</p>"
    "<h3>Guardar e imprimir</h3>"
    "<p><b>Ctrl+S</b> guarda las tablas del municipio, o el ranking, como libro .xlsx. "
    "<b>Ctrl+P</b> muestra el perfil municipal para imprimirlo o guardarlo como PDF.</p>";

} // namespace

QAction* MainWindow::addCommand(QMenu* menu, const QString& text, const char* objectName, const QKeySequence& key,
                           std::function<void()> handler)
{
    // The action is owned by the window, so it lives as long as the window does.
    auto* command = new QAction(text, this);
    command->setObjectName(QString::fromLatin1(objectName));
    command->setShortcut(key);
    // The shortcut fires anywhere in this window, including while a child control has the focus.
    command->setShortcutContext(Qt::WindowShortcut);
    addAction(command); // the shortcut works while the menu bar is hidden too
    menu->addAction(command);
    // The handler is copied into the slot. Any error it throws is shown in a box and the program
    // goes on.
    connect(command, &QAction::triggered, this, [this, handler] { reportingErrors(this, handler); });
    return command;
}

void MainWindow::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Archivo"));
    addCommand(file, QStringLiteral("Guardar las tablas…"), "GuardarTablas", QKeySequence::Save,
               [this] { saveTables(); });
    addCommand(file, QStringLiteral("Imprimir el perfil…"), "ImprimirPerfil", QKeySequence::Print,
               [this] { printProfile(); });
    // An empty key sequence means no shortcut. exportRanking_ is kept so the command can be
    // enabled while the ranking shows.
    exportRanking_ = addCommand(file, QStringLiteral("Exportar el ranking…"), "ExportarRanking", {}, [this] { saveRanking(); });
    // Starts disabled, because no ranking is shown when the program starts.
    exportRanking_->setEnabled(false);
    file->addSeparator();
    // Given as a plain key sequence, so Ctrl+Q is the same on every platform.
    addCommand(file, QStringLiteral("Salir"), "Salir", QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); });

    QMenu* map = menuBar()->addMenu(QStringLiteral("&Mapa"));
    addCommand(map, QStringLiteral("Buscar municipio…"), "BuscarMunicipio", QKeySequence::Find,
               [this] { focusSelector(); });
    map->addSeparator();
    addCommand(map, QStringLiteral("Colorear por…"), "ColorearPorMenu", {}, [this] {
        mapPanel_->gisViewButton->click(); // the colouring belongs to the GIS view
        mapPanel_->thematicBar->indicatorChoice->setFocus();
        // The indicator list opens at once, so the menu command leads straight to choosing a
        // datum.
        mapPanel_->thematicBar->indicatorChoice->showPopup();
    });
    // An empty indicator ID returns the map to its department colouring.
    addCommand(map, QStringLiteral("Departamentos"), "Departamentos", {}, [this] { mapPanel_->colourBy(QString()); });
    map->addSeparator();
    addCommand(map, QStringLiteral("Acercar"), "Acercar", QKeySequence::ZoomIn, [this] { mapPanel_->zoomIn(); });
    addCommand(map, QStringLiteral("Alejar"), "Alejar", QKeySequence::ZoomOut, [this] { mapPanel_->zoomOut(); });
    QAction* identify = addCommand(map, QStringLiteral("Identificar"), "Identificar", {}, [this] { mapPanel_->toggleIdentify(); });
    // The check mark only mirrors the mode. Toggling goes through toggleIdentify, and the signal
    // below sets the state.
    identify->setCheckable(true);
    // The map's own mode changes also update the check mark, for example when an identify press
    // returns the map to pan mode. Because identify is the context object, the connection ends
    // with the action.
    connect(mapPanel_->mapView, &MapControl::pointerModeChanged, identify,
            [identify](PointerMode mode) { identify->setChecked(mode == PointerMode::Identify); });

    QMenu* help = menuBar()->addMenu(QStringLiteral("A&yuda"));
    addCommand(help, QStringLiteral("Guía rápida"), "GuiaRapida", QKeySequence::HelpContents, [this] {
        // A local box run modally with exec. It is destroyed when the handler returns.
        QMessageBox guide(QMessageBox::Information, QString::fromUtf8(kQuickGuideTitle), QString::fromUtf8(kQuickGuide),
                          QMessageBox::Close, this);
        guide.setObjectName(QStringLiteral("GuiaRapidaDialogo"));
        guide.setTextFormat(Qt::RichText);
        guide.exec();
    });
    addCommand(help, QStringLiteral("Acerca de Ruvel"), "AcercaDe", {}, [this] { showAbout(); });
}

// Ctrl+F: the selector, its text selected so that typing replaces it.
void MainWindow::focusSelector()
{
    QComboBox* selector = mapPanel_->municipalitySelector;
    // ShortcutFocusReason tells the selector the focus came from a shortcut, not from a click or
    // Tab.
    selector->setFocus(Qt::ShortcutFocusReason);
    selector->lineEdit()->selectAll();
}
