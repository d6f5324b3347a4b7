/*
 * Builds a throwaway program folder under a temporary root for the robustness tests, and drives
 * the main window over it. The scene's constructor creates the four program subfolders and writes
 * the map fixture and the two record files. It also places one weather page, one calendar image
 * and one document for code 010101. put, remove and makeReadOnly let a test damage single entries,
 * and every path made read-only is remembered so the destructor can give write permission back.
 * SceneWindow opens the window on a program folder; start must run before select or goOn, which
 * act only through the shown window and the event loop.
 */
#include "tests/robustness/bad_input_scene.h"

#include "ui/map_control.h"
#include "ui/sheet_grid.h"
#include "tests/map/shapefile_fixture.h"
#include "tests/support/wait_until.h"
#include "tests/sheets/record_fixture.h"
#include "tests/support/fake_platform.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <stdexcept>

using fixture::RecordFileBuilder;

namespace {

// The constructor creates each of these under the program folder, so damage steps and loads can
// assume all four exist before any case changes them.
const char* const kProgramFolders[] = {"bases", "clima", "calendarios", "pdms"};

// The agricultural file gives 010101 two items, 050102 one item, and 020101, 080301 and 080302
// none. The mayors' file keys rows by code, and the name for 050102 holds both a double and a
// single quote.
void writeBaselineRecords(const BadInputScene& scene)
{
    RecordFileBuilder()
        .titles({"CULTIVO", "SUPERFICIE (ha)", "PRODUCCIÓN (t)", "RENDIMIENTO (kg/ha)"})
        .municipality("010101", {"2615", "3900", "1491"})
        .record({"CEREALES", "1185", "1700", "1434"})
        .record({"- Maíz choclo", "296", "500", "1689"})
        .municipality("050102", {"120", "80", "666"})
        .record({"HORTALIZAS", "120", "80", "666"})
        .municipality("020101", {"1", "1", "1"})
        .municipality("080301", {"2", "2", "2"})
        .municipality("080302", {"3", "3", "3"})
        .writeTo(scene.file("bases/agricola.verid"));
    RecordFileBuilder()
        .titles({"CLAVE", "ALCALDE", "TELÉFONO"})
        .record({"010101", "Juana Pérez", "4-6451234"})
        .record({"050102", "Pedro \"Perico\" O'Hara", "2-6220000"})
        .writeTo(scene.file("bases/alcaldes.verid"));
}

} // namespace

BadInputScene::BadInputScene()
{
    // QTemporaryDir::path() is empty when the folder could not be made, so without this throw
    // program() would become "/programa/" and every later write would aim at the filesystem root.
    if (!root_.isValid())
        throw std::runtime_error("no temporary folder");
    for (const char* folder : kProgramFolders)
        QDir().mkpath(file(QString::fromLatin1(folder)));
    // The map layers go into bases/ before the record files, which share that folder.
    fixture::writeMiniBolivia(file(QStringLiteral("bases")));
    writeBaselineRecords(*this);
    // The page, image and document are all named by 010101, the code the catalogue's panel loads
    // use unless a case sets another.
    put(QStringLiteral("clima/010101.html"), "<html><body>Soleado</body></html>");
    put(QStringLiteral("calendarios/010101.png"), "\x89PNG\r\n\x1a\n");
    put(QStringLiteral("pdms/010101.pdf"), "%PDF-1.4\n");
}

BadInputScene::~BadInputScene()
{
    // This runs before the members are destroyed, so QTemporaryDir's own removal finds every entry
    // writable again; the list can hold a path twice, which only restores it twice.
    for (const QString& path : std::as_const(readOnly_))
        QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOwner);
}

void BadInputScene::put(const QString& relative, const QByteArray& bytes) const
{
    // Parent folders are created first, so a path into a folder that a damage step removed still
    // gets written.
    QDir().mkpath(QFileInfo(file(relative)).absolutePath());
    QFile out(file(relative));
    // Truncate replaces a longer existing file completely. A failed open or a short write throws,
    // so a damage step that did not happen fails the case instead of letting it pass undamaged.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + relative.toStdString());
}

void BadInputScene::remove(const QString& relative) const
{
    const QFileInfo entry(file(relative));
    // A real folder is emptied and removed; a file, or a link even to a folder, goes as one entry
    // so a link's target is left alone. A missing entry makes QFile::remove return false and so
    // throws.
    const bool removed = entry.isDir() && !entry.isSymLink() ? QDir(entry.filePath()).removeRecursively()
                                                             : QFile::remove(entry.filePath());
    if (!removed)
        throw std::runtime_error("cannot remove " + relative.toStdString());
}

void BadInputScene::makeReadOnly(const QString& relative)
{
    const QString path = file(relative);
    // The path is recorded before the change, so the destructor restores it even if the permission
    // call does not succeed.
    readOnly_ << path;
    // All four write flags are cleared and the read flags are kept. The read-only calendarios case
    // uses this on a folder.
    QFile::setPermissions(path, QFile::permissions(path) & ~(QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther |
                                                             QFile::WriteUser));
}

// The program folder is set before start, because the first showing builds the map from that
// folder's bases/.
SceneWindow::SceneWindow(const QString& programFolder) : window_(std::make_unique<TBase>(fakePlatform()))
{
    window_->setProgramFolder(programFolder);
    // A fixed size gives every case the same window geometry.
    window_->resize(1000, 700);
}

void SceneWindow::start()
{
    window_->show();
    // A window that never became exposed throws here, so no case checks outcomes against a window
    // that was never drawn.
    if (!QTest::qWaitForWindowExposed(window_.get()))
        throw std::runtime_error("the window was never shown");
}

void SceneWindow::select(const QString& name)
{
    window_->setSelectorText(name);
    // When the text matches neither a shape nor a code, nothing was queued, and waiting would only
    // spend the whole timeout.
    if (window_->selectedShape().isEmpty() && window_->currentMunicipalityCode().isEmpty())
        return; // nothing found: no load was started
    // The load runs from the event loop once the handler has returned; it ends on the first tab.
    // A load that never ends this way shows in the case's outcome, so the wait's result is not needed.
    (void)waitUntil(
        [this] {
            // Both conditions are needed: the first tab is current and the agricultural title has
            // been filled. The title alone would miss a load still switching tabs, and the tab
            // alone would miss one not yet begun. The wait gives up after 5000 ms.
            return window_->dataTabs()->cxPageControl1->currentWidget() == window_->dataTabs()->cxTabSheet1
                && !agriculturalTitle().isEmpty();
        },
        5000);
    // The extra 50 ms lets events queued behind the load's end run before the case reads its
    // outcome.
    QTest::qWait(50);
}

void SceneWindow::goOn()
{
    // The four buttons are clicked in this order and the track bar is moved afterwards, so the
    // whole-map check made after goOn sees the bar's effect last.
    for (QPushButton* button : {window_->mapPanel()->cxButton1, window_->mapPanel()->cxButton3,
             window_->mapPanel()->cxButton2, window_->mapPanel()->cxButton7})
        button->click();
    window_->mapPanel()->cxTrackBar1->setValue(window_->mapPanel()->cxTrackBar1->maximum());
    QTest::qWait(50);
}

// Cell (1,1) of cxSpreadSheet2. select treats a non-empty text as a finished load, Selected
// expects "Municipio " followed by the pick, and NotFound expects it empty.
QString SceneWindow::agriculturalTitle() const
{
    return window_->dataTabs()->cxSpreadSheet2->sheet().text({1, 1});
}
