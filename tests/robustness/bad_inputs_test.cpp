// The catalogue of bad inputs: damaged, missing or misplaced files and folders of the program
// folder, each with the outcome the program owes the user. Whatever the input, the run ends (no
// crash, no hang) and nothing is written anywhere.
#include "ui/map_control.h"
#include "tests/map/shapefile_fixture.h"
#include "tests/sheets/record_fixture.h"
#include "tests/robustness/bad_input_scene.h"
#include "tests/robustness/folder_watch.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QtEndian>
#include <cctype>
#include <functional>
#include <optional>

using fixture::RecordFileBuilder;

namespace {

// TEST_P chooses by this value. PanelLoad uses a SceneHost with the case's code. The other two
// build a SceneWindow and call start, and only Selection then calls select with pick.
enum class Run {
    PanelLoad,   // the panel loader for a code, against a fake window
    WindowStart, // the main window's first showing, which builds the map
    Selection,   // the main window started, then a name picked
};

// The first four are checked by expectPanelOutcome and the rest by expectWindowOutcome; each
// reports a failure when given an outcome that belongs to the other kind of run.
enum class Outcome {
    Loaded,         // every step ran; "Datos Municipales" in front
    TabHidden,      // every step ran, the tab of the bad page hidden
    WebPanelsBlank, // nothing built from the code: blank fact sheet, no page, no document; the tables still load
    SilentStop,     // the load ended at the bad file without a message; the later steps did not run
    NoMap,          // no map and no message
    ErrorReport,    // one message box with the error; the window goes on answering events
    MapShown,       // the five layers, no message
    Selected,       // found, zoomed to, panels loaded, no message
    NotFound,       // nothing found: sheets emptied, no load, no message
};

// One catalogue row. input is also the test's name through caseName. damage runs on a fresh scene
// before the folder watch starts. Each defaulted field is read only for the run or outcome its
// comment names, and alsoCheck is called only after panel outcomes.
struct BadInput {
    const char* input;
    Run run;
    std::function<void(BadInputScene&)> damage;
    Outcome outcome;
    QString code = QStringLiteral("010101"); // PanelLoad: the municipality code
    QString pick = {};                      // Selection: the name set in the selector
    PanelTab hiddenTab = PanelTab::FactSheet; // TabHidden: the tab
    QString reportHas = {};                 // ErrorReport: part of the message
    std::function<void(BadInputScene&, SceneHost&)> alsoCheck = {};
};

// --- Damage -----------------------------------------------------------------------------------

void putAgricultural(BadInputScene& scene, const QByteArray& bytes)
{
    scene.put(QStringLiteral("bases/agricola.verid"), bytes);
}

RecordFileBuilder agriculturalWith010101()
{
    // A small valid agricultural file whose only municipality is 010101 with one item; most record
    // cases change its count, a field or its length.
    return RecordFileBuilder().titles({"CULTIVO", "SUPERFICIE"}).municipality("010101", {"2615"}).record({"CEREALES", "1185"});
}

// The length byte of field 1 of record 2 (the municipality record) says 255.
QByteArray lengthByte255()
{
    QByteArray bytes = agriculturalWith010101().bytes();
    // The offset counts two whole records and then one whole field, so the byte changed is the
    // first one of field 1 in that record.
    bytes[2 * kRecordSize + kRecordFieldSize] = char(255);
    return bytes;
}

void rewriteMunicipalities(BadInputScene& scene, const std::vector<fixture::Row>& extra)
{
    // All five companion files are removed first, so no .shx, .dbf, .cpg or .prj left from the
    // fixture is paired with the rewritten .shp.
    for (const char* extension : {".shp", ".shx", ".dbf", ".cpg", ".prj"})
        QFile::remove(scene.file(QStringLiteral("bases/municipios") + QLatin1String(extension)));
    // Two sound squares, 020101 and 050102 (the quoted name), stay in the layer beside whatever
    // extra rows a case adds.
    std::vector<fixture::Row> rows = {
        {{"La Paz", fixture::LaPazName, "020101", "Murillo", fixture::LaPazName}, "POLYGON((0 0,0 10,10 10,10 0,0 0))"},
        {{"Potosi", fixture::QuotedName, "050102", "Frías", fixture::QuotedName}, "POLYGON((20 0,20 10,30 10,30 0,20 0))"},
    };
    rows.insert(rows.end(), extra.begin(), extra.end());
    // The field names are listed in the same order as the five values in each row.
    fixture::writeShapefile(scene.file(QStringLiteral("bases")), QStringLiteral("municipios"), fixture::Kind::Polygon,
                            {"DEPARTAM_1", "MUNICIPIO", "CODSECCION", "PROVINCIA", "NOMBRE"}, rows);
}

const QString kEmptyName = QStringLiteral("Vacío");
const QString kTwistedName = QStringLiteral("Torcido");

void addBadPolygons(BadInputScene& scene)
{
    // The extra rows use codes 080301 to 080303; the first two carry the names the Selection cases
    // pick.
    rewriteMunicipalities(scene, {
                                     {{"Beni", kEmptyName, "080301", "", kEmptyName}, "POLYGON EMPTY"},
                                     // A bow tie, and a ring of two points.
                                     {{"Beni", kTwistedName, "080302", "", kTwistedName}, "POLYGON((0 10,5 20,5 10,0 20,0 10))"},
                                     {{"Beni", "Raya", "080303", "", "Raya"}, "POLYGON((25 10,30 20))"},
                                 });
}

void truncate(BadInputScene& scene, const QString& relative)
{
    QFile file(scene.file(relative));
    // Halves the size in place, for example from 1000 bytes to 500; resize fails on a missing
    // file, which throws instead of leaving the case undamaged.
    if (!file.resize(file.size() / 2))
        throw std::runtime_error("cannot truncate");
}

// Two rows fewer in the table than shapes in the .shp.
void dropTwoTableRows(BadInputScene& scene)
{
    QFile file(scene.file(QStringLiteral("bases/municipios.dbf")));
    if (!file.open(QIODevice::ReadWrite))
        throw std::runtime_error("cannot open the table");
    QByteArray table = file.readAll();
    // The row count is the 32-bit little-endian value at byte 4, the header size the 16-bit value
    // at byte 8, and the row size the one at byte 10. The count is lowered by two and written
    // back.
    const quint32 rows = qFromLittleEndian<quint32>(table.constData() + 4) - 2;
    const quint16 headerSize = qFromLittleEndian<quint16>(table.constData() + 8);
    const quint16 rowSize = qFromLittleEndian<quint16>(table.constData() + 10);
    qToLittleEndian(rows, table.data() + 4);
    // With a header of 193 bytes, rows of 100 bytes and a count lowered from 5 to 3, the table
    // keeps 193 + 3 * 100 = 493 bytes before one closing byte is appended.
    table.truncate(headerSize + rows * rowSize);
    table.append('\x1a');
    // Emptying the file first means none of the old, longer table remains past the new end.
    file.resize(0);
    file.write(table);
}

// --- The catalogue ------------------------------------------------------------------------------

const BadInput kCatalogue[] = {
    // Record data files (bases/*.verid)
    {.input = "record file shorter than one record", .run = Run::PanelLoad,
     .damage = [](BadInputScene& s) { putAgricultural(s, agriculturalWith010101().bytes().left(1000)); },
     .outcome = Outcome::SilentStop},
    {.input = "record file empty", .run = Run::PanelLoad, .damage = [](BadInputScene& s) { putAgricultural(s, {}); },
     .outcome = Outcome::SilentStop},
    {.input = "record count \"abc\"", .run = Run::PanelLoad,
     .damage = [](BadInputScene& s) { putAgricultural(s, agriculturalWith010101().count("abc").bytes()); },
     .outcome = Outcome::SilentStop},
    {.input = "second count field not a number", .run = Run::PanelLoad,
     .damage = [](BadInputScene& s) { putAgricultural(s, agriculturalWith010101().secondCountField("x1").bytes()); },
     .outcome = Outcome::SilentStop},
    {.input = "record count larger than the records present, municipality absent", .run = Run::PanelLoad,
     .damage = [](BadInputScene& s) {
         // The count says 40, but only the titles and one entry for 020202 exist, and 010101 never
         // appears, so the load must stop without reading past the end.
         putAgricultural(s, RecordFileBuilder().titles({"CULTIVO"}).municipality("020202").count("40").bytes());
     },
     .outcome = Outcome::SilentStop},
    {.input = "record count larger than the records present, municipality and items before the end",
     .run = Run::PanelLoad,
     .damage = [](BadInputScene& s) {
         // Here 010101 and its item come before the bad count, so the load finds them and the
         // agricultural tab is still shown.
         putAgricultural(s, agriculturalWith010101().municipality("020202").count("40").bytes());
     },
     .outcome = Outcome::Loaded,
     .alsoCheck = [](BadInputScene&, SceneHost& host) { EXPECT_EQ(host.visible(PanelTab::Agricultural), true); }},
    {.input = "record count negative", .run = Run::PanelLoad,
     .damage = [](BadInputScene& s) { putAgricultural(s, agriculturalWith010101().count("-7").bytes()); },
     .outcome = Outcome::Loaded,
     .alsoCheck = [](BadInputScene&, SceneHost& host) { EXPECT_EQ(host.visible(PanelTab::Agricultural), false); }},
    {.input = "length byte 255", .run = Run::PanelLoad, .damage = [](BadInputScene& s) { putAgricultural(s, lengthByte255()); },
     .outcome = Outcome::Loaded,
     .alsoCheck = [](BadInputScene&, SceneHost& host) {
         // The field gives its 128 bytes and nothing of the next field.
         const SheetModel& sheet = host.sheet(PanelTab::Agricultural);
         // The texts of every used cell are collected, so the check does not depend on where the
         // value lands in the sheet.
         QStringList texts;
         for (const CellRef& cell : sheet.usedCells())
             texts << sheet.text(cell);
         // 4 + 124 = 128 characters: the four digits of the value, then the rest of the field, and
         // nothing beyond it.
         const QString wanted = QStringLiteral("2615") + QString(124, QChar(0xEE));
         EXPECT_TRUE(texts.contains(wanted)) << texts.join(u'|').toStdString();
     }},
    {.input = "body record cut short where the municipality is", .run = Run::PanelLoad,
     .damage = [](BadInputScene& s) {
         // The last entry, 010101, is cut to 700 bytes, so the record the load looks for is
         // incomplete.
         putAgricultural(s, RecordFileBuilder().titles({"CULTIVO"}).municipality("020202").municipality("010101")
                                .cutLastRecordTo(700).bytes());
     },
     .outcome = Outcome::SilentStop},
    {.input = "record file that is a folder", .run = Run::PanelLoad,
     .damage = [](BadInputScene& s) {
         // The file becomes an empty folder of the same name. The agricultural tab's visibility is
         // then expected to stay unset, while the later steps still run.
         s.remove(QStringLiteral("bases/agricola.verid"));
         QDir().mkpath(s.file(QStringLiteral("bases/agricola.verid")));
     },
     .outcome = Outcome::Loaded,
     .alsoCheck = [](BadInputScene&, SceneHost& host) { EXPECT_EQ(host.visible(PanelTab::Agricultural), std::nullopt); }},

    // The municipality code (from the map's data) and name
    {.input = "code with \"../\"", .run = Run::PanelLoad,
     .damage = [](BadInputScene& s) {
         // put is relative to the program folder, so these land where the code "../outside" leads
         // from clima/, calendarios/ and pdms/. The outcome requires none of them to be shown, and
         // the watch requires none to be touched.
         for (const char* planted : {"outside.html", "outside.png", "outside.pdf"})
             s.put(QString::fromLatin1(planted), "planted");
     },
     .outcome = Outcome::WebPanelsBlank, .code = QStringLiteral("../outside")},
    {.input = "code with a quote", .run = Run::PanelLoad, .damage = [](BadInputScene&) {},
     .outcome = Outcome::WebPanelsBlank, .code = QStringLiteral("01'101")},
    {.input = "municipality name with quotes", .run = Run::Selection, .damage = [](BadInputScene&) {},
     .outcome = Outcome::Selected, .pick = fixture::QuotedName},
    {.input = "name with quotes that no municipality has", .run = Run::Selection, .damage = [](BadInputScene&) {},
     .outcome = Outcome::NotFound, .pick = QStringLiteral("Caiza \"D\"' OR '1'='1")},

    // Map data (bases/*.shp, .shx, .dbf)
    {.input = "missing bases folder", .run = Run::WindowStart,
     .damage = [](BadInputScene& s) { s.remove(QStringLiteral("bases")); }, .outcome = Outcome::NoMap},
    {.input = "missing layer file", .run = Run::WindowStart,
     .damage = [](BadInputScene& s) { s.remove(QStringLiteral("bases/rios_menores.shp")); },
     .outcome = Outcome::ErrorReport, .reportHas = QStringLiteral("rios_menores")},
    {.input = "truncated .shp", .run = Run::WindowStart,
     .damage = [](BadInputScene& s) { truncate(s, QStringLiteral("bases/municipios.shp")); },
     .outcome = Outcome::ErrorReport, .reportHas = QStringLiteral("municipios")},
    {.input = "truncated .shx", .run = Run::WindowStart,
     .damage = [](BadInputScene& s) { truncate(s, QStringLiteral("bases/caminos.shx")); },
     .outcome = Outcome::ErrorReport, .reportHas = QStringLiteral("caminos")},
    {.input = ".dbf with fewer rows than the .shp", .run = Run::WindowStart, .damage = dropTwoTableRows,
     .outcome = Outcome::MapShown},
    {.input = "shapefile with an empty and invalid polygons", .run = Run::WindowStart, .damage = addBadPolygons,
     .outcome = Outcome::MapShown},
    {.input = "picking the municipality whose polygon is empty", .run = Run::Selection, .damage = addBadPolygons,
     .outcome = Outcome::Selected, .pick = kEmptyName},
    {.input = "picking the municipality whose polygon crosses itself", .run = Run::Selection, .damage = addBadPolygons,
     .outcome = Outcome::Selected, .pick = kTwistedName},

    // Pages and the calendar page
    {.input = "read-only calendarios folder", .run = Run::PanelLoad,
     .damage = [](BadInputScene& s) { s.makeReadOnly(QStringLiteral("calendarios")); }, .outcome = Outcome::Loaded,
     .alsoCheck = [](BadInputScene& s, SceneHost& host) {
         // The calendar view must get exactly one recorded call: an html load whose URL is the
         // calendarios folder itself.
         EXPECT_EQ(host.view(PanelTab::Calendar).calls,
                   QStringList{"html " + QUrl::fromLocalFile(s.file(QStringLiteral("calendarios/"))).toString()});
     }},
    {.input = "weather page that is a folder", .run = Run::PanelLoad,
     .damage = [](BadInputScene& s) {
         // The page's name now belongs to a folder, so an entry exists but cannot be read as a
         // file.
         s.remove(QStringLiteral("clima/010101.html"));
         QDir().mkpath(s.file(QStringLiteral("clima/010101.html")));
     },
     .outcome = Outcome::TabHidden, .hiddenTab = PanelTab::Weather},
    {.input = "calendar image that is a folder", .run = Run::PanelLoad,
     .damage = [](BadInputScene& s) {
         // As with the weather page, the image's name now belongs to a folder.
         s.remove(QStringLiteral("calendarios/010101.png"));
         QDir().mkpath(s.file(QStringLiteral("calendarios/010101.png")));
     },
     .outcome = Outcome::TabHidden, .hiddenTab = PanelTab::Calendar},
};

// --- Running a case ---------------------------------------------------------------------------

void expectPanelOutcome(const BadInput& bad, BadInputScene& scene, SceneHost& host)
{
    switch (bad.outcome) {
    case Outcome::Loaded:
    case Outcome::TabHidden:
        // activated is the tab the fake host last brought to the front; FactSheet there means the
        // load reached its end.
        EXPECT_EQ(host.activated, PanelTab::FactSheet) << "the load did not reach its end";
        EXPECT_EQ(host.visible(PanelTab::Contacts), true) << "the last table step did not run";
        // TabHidden checks only its own tab, while Loaded also requires the weather tab shown.
        if (bad.outcome == Outcome::TabHidden)
            EXPECT_EQ(host.visible(bad.hiddenTab), false);
        else
            EXPECT_EQ(host.visible(PanelTab::Weather), true);
        break;
    case Outcome::WebPanelsBlank:
        expectWebPanelsBlank(host);
        break;
    case Outcome::SilentStop:
        // SilentStop requires that nothing was activated, and that the contacts table was neither
        // shown nor filled.
        EXPECT_EQ(host.activated, std::nullopt) << "the load went on past the bad file";
        EXPECT_EQ(host.visible(PanelTab::Contacts), std::nullopt);
        EXPECT_TRUE(host.sheet(PanelTab::Contacts).usedCells().isEmpty());
        break;
    default:
        ADD_FAILURE() << "not an outcome of a panel load";
    }
    // alsoCheck runs even when the checks above have failed, so every failure of a case is
    // reported together.
    if (bad.alsoCheck)
        bad.alsoCheck(scene, host);
}

void expectWindowOutcome(const BadInput& bad, SceneWindow& run)
{
    MainWindow& window = run.window();
    switch (bad.outcome) {
    case Outcome::NoMap:
        EXPECT_EQ(window.mapPanel()->mapView->model().layers().count(), 0);
        EXPECT_EQ(run.reports(), QStringList());
        break;
    case Outcome::ErrorReport:
        // ASSERT leaves the function when the count is not one, so first() is never read from an
        // empty list; the goOn checks below are then skipped too.
        ASSERT_EQ(run.reports().size(), 1) << run.reports().join(u'\n').toStdString();
        EXPECT_TRUE(run.reports().first().contains(bad.reportHas)) << run.reports().first().toStdString();
        break;
    case Outcome::MapShown:
        EXPECT_EQ(window.mapPanel()->mapView->model().layers().count(), 5);
        EXPECT_EQ(run.reports(), QStringList());
        break;
    case Outcome::Selected:
        EXPECT_EQ(run.reports(), QStringList());
        // For a pick of "Vacío" the title must read "Municipio Vacío".
        EXPECT_EQ(run.agriculturalTitle(), QStringLiteral("Municipio ") + bad.pick);
        EXPECT_EQ(window.dataTabs()->tabWidget->currentWidget(), window.dataTabs()->tabPage(PanelTab::FactSheet));
        break;
    case Outcome::NotFound:
        EXPECT_EQ(run.reports(), QStringList());
        EXPECT_TRUE(window.currentMunicipalityCode().isEmpty());
        EXPECT_TRUE(run.agriculturalTitle().isEmpty());
        break;
    default:
        ADD_FAILURE() << "not an outcome of the window";
    }
    // Whatever happened, the window goes on answering events with no further report, and the
    // track bar's last position brings back the whole map.
    const qsizetype reports = run.reports().size();
    run.goOn();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(run.reports().size(), reports) << run.reports().join(u'\n').toStdString();
    // The whole-map check runs only when some layer loaded, which excludes the NoMap cases.
    if (window.mapPanel()->mapView->model().layers().count() > 0) {
        const MapRectangle shown = window.mapPanel()->mapView->model().extent();
        // ASSERT here stops the check before contains is called on a null rectangle.
        ASSERT_FALSE(shown.isNull());
        EXPECT_TRUE(shown.contains(window.mapPanel()->mapView->model().fullExtent().center()));
    }
}

// gtest finds this through the parameter's namespace and prints the input's text instead of the
// struct's bytes when a case fails.
void PrintTo(const BadInput& bad, std::ostream* out)
{
    *out << bad.input;
}

class BadInputs : public ::testing::TestWithParam<BadInput> {};

TEST_P(BadInputs, Outcome)
{
    const BadInput& bad = GetParam();
    // Each case gets its own scene, so no damage carries over to the next one.
    BadInputScene scene;
    bad.damage(scene);
    // The watch starts after the damage, so the damage itself is not reported. It watches the
    // root, not the program folder, so files written beside the program folder count too.
    const FolderWatch watch(scene.root());

    if (bad.run == Run::PanelLoad) {
        // host and run are destroyed when their blocks end, before the changes are read, so
        // anything written while they shut down is also caught.
        SceneHost host(scene);
        host.code = bad.code;
        host.load();
        expectPanelOutcome(bad, scene, host);
    } else {
        SceneWindow run(scene);
        run.start();
        if (bad.run == Run::Selection)
            run.select(bad.pick);
        expectWindowOutcome(bad, run);
    }

    for (const QString& changed : watch.changes())
        ADD_FAILURE() << "written: " << changed.toStdString();
}

std::string caseName(const testing::TestParamInfo<BadInput>& info)
{
    // Builds a test name from input by dropping every non-alphanumeric character and capitalizing
    // the character after each run of them. For example, "length byte 255" becomes LengthByte255
    // and "code with \"../\"" becomes CodeWith.
    std::string name;
    bool upper = true;
    for (const char* c = info.param.input; *c; ++c) {
        // The cast keeps bytes above 127 valid arguments for isalnum and toupper.
        if (std::isalnum(static_cast<unsigned char>(*c))) {
            name += upper ? char(std::toupper(static_cast<unsigned char>(*c))) : *c;
            upper = false;
        } else {
            upper = true;
        }
    }
    return name;
}

// Each catalogue row becomes one case of BadInputs.Outcome, named by caseName.
INSTANTIATE_TEST_SUITE_P(Catalogue, BadInputs, ::testing::ValuesIn(kCatalogue), caseName);

} // namespace
