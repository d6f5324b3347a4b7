// ruvel-informe on the bundled sample data: the workbooks it writes and its exit statuses.
#include "tools/informe/progress_bar.h"
#include "tests/report/workbook_reader.h"
#include "tests/map/shapefile_fixture.h"
#include "tests/sheets/record_fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// The folder of bundled sample data, fixed when the tests are built.
const QString kDataFolder = QStringLiteral(RUVEL_SAMPLE_PROGRAM_FOLDER);

struct InformeRun {
    // Stays -1 only if no run result is stored.
    int status = -1;
    QString errors;
    QString output;
};

// Starts the tool, waits up to 120 seconds, and returns its exit code with standard error and
// standard output decoded as UTF-8.
InformeRun informe(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(RUVEL_INFORME), arguments);
    process.waitForFinished(120000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError()),
            QString::fromUtf8(process.readAllStandardOutput())};
}

// Returns an empty object when no sheet has the name, so later lookups read empty values and the
// expectations fail instead of crashing.
QJsonObject sheetNamed(const QJsonArray& book, const QString& name)
{
    for (const QJsonValue& sheet : book)
        if (sheet.toObject()["name"].toString() == name)
            return sheet.toObject();
    return {};
}

TEST(Informe, WritesTheMunicipalityWorkbookAsTheWindowShowsIt)
{
    QTemporaryDir out;
    // A code given with an output folder writes "<code> <name>.xlsx" into that folder.
    const InformeRun run = informe({"--datos", kDataFolder, "--salida", out.path(), "050101"});
    ASSERT_EQ(run.status, 0) << run.errors.toStdString();
    const QJsonArray book = readWorkbookBack(out.filePath(QStringLiteral("050101 Potosí.xlsx")));
    QStringList names;
    for (const QJsonValue& sheet : book)
        names << sheet.toObject()["name"].toString();
    // The five sheets must appear in exactly this order.
    EXPECT_EQ(names, (QStringList{"Producción Agrícola", "Producción Pecuaria", "Ejecución Presupuestaria",
                                  "Gestión del Riesgo Agropecuario", "Contactos Municipales"}));

    const QJsonObject crops = sheetNamed(book, "Producción Agrícola");
    EXPECT_TRUE(crops["merges"].toArray().contains(QJsonValue("B2:F2")));
    const QJsonObject cells = crops["cells"].toObject();
    EXPECT_EQ(cells["B2"].toObject()["value"].toString(), "Municipio Potosí");
    // Fills come back as six hex digits of RGB, with no leading #.
    EXPECT_EQ(cells["B2"].toObject()["fill"].toString(), "99CC00");
    EXPECT_EQ(cells["C4"].toObject()["number_format"].toString(), "#,##0");
    EXPECT_EQ(cells["D4"].toObject()["number_format"].toString(), "#,##0.00");
    EXPECT_TRUE(cells["C4"].toObject()["value"].isDouble());
    // Column widths are stored in workbook units: a 140-pixel column becomes 140 / 7 = 20.
    EXPECT_NEAR(crops["widths"].toObject()["C"].toDouble(), 140 / 7.0, 0.01);

    const QJsonObject livestock = sheetNamed(book, "Producción Pecuaria")["cells"].toObject();
    const QJsonObject total = livestock["D3"].toObject();
    // The total keeps its formula and also a stored value. The value must equal the sum of the
    // eight cells it names, and that sum must be above zero so an all-zero table cannot pass.
    EXPECT_EQ(total["formula"].toString(), "=B5+C5+D5+E5+B7+C7+D7+E7");
    double sum = 0;
    for (const char* cell : {"B5", "C5", "D5", "E5", "B7", "C7", "D7", "E7"})
        sum += livestock[cell].toObject()["value"].toDouble();
    EXPECT_EQ(total["value"].toDouble(), sum);
    EXPECT_GT(sum, 0);

    // The data folder is the sample, so each sheet must carry the synthetic-data note in B1.
    for (const QJsonValue& sheet : book)
        EXPECT_EQ(sheet.toObject()["cells"].toObject()["B1"].toObject()["value"].toString(),
                  QString::fromUtf8("Datos de ejemplo (sintéticos)"))
            << "above the tables of " << sheet.toObject()["name"].toString().toStdString();

    const QJsonObject contacts = sheetNamed(book, "Contactos Municipales")["cells"].toObject();
    EXPECT_EQ(contacts["E6"].toObject()["edges"].toArray(), QJsonArray{"top"});
    EXPECT_EQ(contacts["B6"].toObject()["value"].toString(),
              "FUENTE:  Federación de Asociaciones Municipales de Bolivia, 2011");
}

// Exit status 0 means every workbook was written, 1 means some request failed, and 2 means a usage
// error. Each case also names a text that must appear on standard error; an empty text always
// matches.
TEST(Informe, ExitStatusTellsWhatWasWritten)
{
    QTemporaryDir out;
    const struct {
        QStringList arguments;
        int status;
        const char* saying;
    } cases[] = {
        {{"--datos", kDataFolder, "--salida", out.filePath("uno.xlsx"), "010101"}, 0, ""},
        {{"--datos", kDataFolder, "--salida", out.path(), "999999", "010101"}, 1, "999999"},
        {{"--datos", kDataFolder, "--salida", out.path(), "../../etc"}, 1, "../../etc"},
        {{"--datos", kDataFolder}, 2, "Uso:"},
        {{"--datos"}, 2, "Uso:"},
        {{"--formato", "csv", "010101"}, 2, "--formato"},
        {{"--todos", "010101"}, 2, "Uso:"},
        {{"--datos", out.filePath("sin-datos"), "010101"}, 1, "sin-datos"},
    };
    for (const auto& c : cases) {
        const InformeRun run = informe(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(run.errors.contains(QString::fromUtf8(c.saying))) << run.errors.toStdString();
    }
    EXPECT_TRUE(QFile::exists(out.filePath("uno.xlsx")));
    EXPECT_TRUE(QFile::exists(out.filePath("010101 Sucre.xlsx"))); // written despite the unknown code
}

// A record file cut short fails only the municipalities whose search reads past its end.
TEST(Informe, DamagedRecordFileFailsOneMunicipalityAndTheOthersAreWritten)
{
    // Builds a data folder that links every record file except agricola.verid, which is written
    // below as a shortened copy.
    QTemporaryDir data;
    QDir(data.path()).mkdir("bases");
    const QDir bases(kDataFolder + "/bases");
    for (const QString& file : bases.entryList(QDir::Files)) {
        if (file != "agricola.verid")
            QFile::link(bases.filePath(file), data.filePath("bases/" + file));
    }
    QFile whole(bases.filePath("agricola.verid"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    QFile cut(data.filePath("bases/agricola.verid"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    // Keeps the first 2580 × 40 = 103200 bytes.
    cut.write(whole.read(2580 * 40)); // the count record still counts every record
    cut.close();

    QTemporaryDir out;
    // The expectations below show that Sucre's search stays inside the kept bytes while Cobija's
    // reads past them.
    const InformeRun run = informe({"--datos", data.path(), "--salida", out.path(), "010101", "090101"});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.errors.contains("090101")) << run.errors.toStdString();
    EXPECT_FALSE(run.errors.contains("010101")) << run.errors.toStdString();
    EXPECT_TRUE(QFile::exists(out.filePath("010101 Sucre.xlsx")));
    // The failing municipality leaves no partial workbook behind.
    EXPECT_FALSE(QFile::exists(out.filePath("090101 Cobija.xlsx")));
}

// The sample's record files in a folder without its marker, as real data would be.
TEST(Informe, AFolderWithoutTheSampleMarkerWritesWorkbooksWithoutTheNote)
{
    // Only the files under bases are linked, so the new folder lacks the sample's marker.
    QTemporaryDir data;
    QDir(data.path()).mkdir("bases");
    const QDir bases(kDataFolder + "/bases");
    for (const QString& file : bases.entryList(QDir::Files))
        ASSERT_TRUE(QFile::link(bases.filePath(file), data.filePath("bases/" + file)));

    QTemporaryDir out;
    const QString ranking = out.filePath("ranking.xlsx");
    ASSERT_EQ(informe({"--datos", data.path(), "--salida", out.path(), "010101"}).status, 0);
    ASSERT_EQ(informe({"--datos", data.path(), "--indicador", "eventos_extremos", "--salida", ranking}).status, 0);
    const QJsonArray book = readWorkbookBack(out.filePath("010101 Sucre.xlsx"));
    ASSERT_FALSE(book.isEmpty());
    for (const QJsonValue& sheet : book) {
        const QJsonObject cells = sheet.toObject()["cells"].toObject();
        // Without the marker, B1 is absent but the title still sits in B2.
        EXPECT_FALSE(cells.contains("B1")) << sheet.toObject()["name"].toString().toStdString();
        EXPECT_EQ(cells["B2"].toObject()["value"].toString(), "Municipio Sucre");
    }
    const QJsonObject rankingCells = readWorkbookBack(ranking)[0].toObject()["cells"].toObject();
    // Compared with the sample ranking, the note row is empty here, and the header sits in A5
    // instead of A6.
    EXPECT_EQ(rankingCells["A4"].toObject()["value"].toString(), QString()) << "no note between the filter and the table";
    EXPECT_EQ(rankingCells["A5"].toObject()["value"].toString(), QString::fromUtf8("Posición"));
}

// "--todos" means the municipalities of the data folder's own map, here four of them.
TEST(Informe, AllIsTheMunicipalitiesOfTheDataFoldersMap)
{
    QTemporaryDir data;
    QDir(data.path()).mkdir("bases");
    const QDir bases(kDataFolder + "/bases");
    for (const QString& file : bases.entryList({"*.verid"}, QDir::Files))
        ASSERT_TRUE(QFile::link(bases.filePath(file), data.filePath("bases/" + file)));
    fixture::writeMiniBolivia(data.filePath("bases"));

    QTemporaryDir out;
    const InformeRun run = informe({"--datos", data.path(), "--salida", out.path(), "--todos"});
    ASSERT_EQ(run.status, 0) << run.errors.toStdString();
    // The workbooks are listed sorted by name. Accents, double quotes and an apostrophe in
    // municipality names must appear unchanged in the file names.
    EXPECT_EQ(QDir(out.path()).entryList({"*.xlsx"}, QDir::Files, QDir::Name),
              (QStringList{"020101 " + fixture::LaPazName + ".xlsx", "050101 Acentuado.xlsx",
                           "050102 " + fixture::QuotedName + ".xlsx", "080201 Riberalta.xlsx"}));
}

// A head-count file whose title record stops after the goats: the llamas' field is named, the goats' still read.
TEST(Informe, AnIndicatorWhoseFieldTheFileLacksIsNamedAndFails)
{
    QTemporaryDir data;
    QDir(data.path()).mkdir("bases");
    const QDir bases(kDataFolder + "/bases");
    for (const QString& file : bases.entryList(QDir::Files))
        if (file != "ganado.verid")
            ASSERT_TRUE(QFile::link(bases.filePath(file), data.filePath("bases/" + file)));
    // The title record ends at the goats' field, and the one record, for 010101, has four values.
    fixture::RecordFileBuilder()
        .titles({"CLAVE DEL MUNICIPIO", "Bovinos", "Ovinos", "Porcinos", "Caprinos"})
        .municipality("010101", {"10", "20", "30", "40"})
        .writeTo(data.filePath("bases/ganado.verid"));

    QTemporaryDir out;
    // The llamas indicator needs a field this file lacks; the message must name both the file and
    // the field in «».
    const InformeRun lacking = informe({"--datos", data.path(), "--indicador", "cabezas_llamas", "--salida", out.filePath("r.xlsx")});
    EXPECT_EQ(lacking.status, 1);
    EXPECT_TRUE(lacking.errors.contains("bases/ganado.verid") && lacking.errors.contains(QString::fromUtf8("«llamas»")))
        << lacking.errors.toStdString();
    // The goats' field is present, so the same data folder gives status 0.
    const InformeRun present = informe({"--datos", data.path(), "--indicador", "cabezas_caprinos", "--salida", out.filePath("r.xlsx")});
    EXPECT_EQ(present.status, 0) << present.errors.toStdString();
}

TEST(Informe, IndicatorsListTheCatalogueAndWriteARankingAndAMap)
{
    QProcess list;
    // Each indicator is printed on one line as a key, a title and a third field, separated by
    // tabs.
    list.start(QStringLiteral(RUVEL_INFORME), {"--datos", kDataFolder, "--indicadores"});
    ASSERT_TRUE(list.waitForFinished(60000));
    EXPECT_EQ(list.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(list.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    EXPECT_TRUE(lines.contains(QStringLiteral("eventos_extremos\tEventos climáticos extremos 2002-2010\teventos")));
    EXPECT_GT(lines.size(), 100) << "the crops are listed one by one";

    QTemporaryDir out;
    const QString ranking = out.filePath("ranking.xlsx"), map = out.filePath("mapa.png");
    const InformeRun run = informe({"--datos", kDataFolder, "--indicador", "superficie_cultivada", "--salida", ranking,
                                    "--mapa", map, "--tamano", "800x600"});
    ASSERT_EQ(run.status, 0) << run.errors.toStdString();
    // Standard error must stay empty on success, with no warnings either.
    EXPECT_TRUE(run.errors.isEmpty()) << run.errors.toStdString();
    EXPECT_EQ(QImage(map).size(), QSize(800, 600));

    const QJsonObject cells = readWorkbookBack(ranking)[0].toObject()["cells"].toObject();
    // The value is read through QVariant so numbers come back as text too; for example, position 1
    // reads as "1".
    const auto text = [&](const char* cell) { return cells[cell].toObject()["value"].toVariant().toString(); };
    // What the figures are, their source, which municipalities, and that the sample's are synthetic.
    EXPECT_EQ(text("A1"), QString::fromUtf8("Superficie cultivada (ha)"));
    EXPECT_TRUE(text("A2").startsWith(QStringLiteral("Fuente: "))) << text("A2").toStdString();
    EXPECT_EQ(text("A3"), QStringLiteral("Filtro: Todos los municipios"));
    EXPECT_EQ(text("A4"), QString::fromUtf8("Datos de ejemplo (sintéticos)")) << "the sample's values are synthetic";
    EXPECT_EQ(QStringList({text("A6"), text("B6"), text("C6"), text("D6"), text("E6"), text("F6")}),
              QStringList({"Posición", "Municipio", "Departamento", "Código", "Valor (ha)", "Participación (%)"}));
    EXPECT_EQ(text("A7"), "1");
    EXPECT_EQ(cells["E7"].toObject()["number_format"].toString(), "#,##0") << "whole hectares, written as numbers";
    EXPECT_EQ(cells["F7"].toObject()["number_format"].toString(), "#,##0.00");
    double previous = cells["E7"].toObject()["value"].toDouble();
    int rows = 0, withValue = 0;
    // Walks down from row 7 for as long as column B names a municipality. Values in column E must
    // never rise. A row with a value may only come while no empty row has been seen, which is what
    // withValue == rows checks.
    for (int row = 7; cells.contains(QStringLiteral("B%1").arg(row)); ++row, ++rows) {
        const QJsonValue value = cells[QStringLiteral("E%1").arg(row)].toObject()["value"];
        if (value.isDouble()) {
            EXPECT_EQ(withValue, rows) << "the rows without a value come last";
            EXPECT_LE(value.toDouble(), previous) << "row " << row;
            previous = value.toDouble();
            ++withValue;
        }
        // The code must stay six characters of text, so leading zeros are kept.
        EXPECT_EQ(text(qPrintable(QStringLiteral("D%1").arg(row))).size(), 6) << "the code stays text";
    }
    // 337 rows in all, and the last 13 have no value.
    EXPECT_EQ(rows, 337);
    EXPECT_EQ(withValue, 324);
}

TEST(Informe, IndicatorExitStatuses)
{
    QTemporaryDir out;
    const struct {
        QStringList arguments;
        int status;
        const char* says;
    } cases[] = {
        {{"--indicador", "no_existe", "--mapa", out.filePath("m.png")}, 1, "superficie_cultivada"},
        {{"--indicador", "eventos_extremos"}, 2, "--salida"},
        {{"--indicador", "eventos_extremos", "--salida", out.path()}, 2, ".xlsx"},
        {{"--mapa", out.filePath("m.png")}, 2, "--indicador"},
        {{"--indicador", "eventos_extremos", "--mapa", out.filePath("m.png"), "--tamano", "grande"}, 2, "ANCHOxALTO"},
        {{"--indicadores", "010101"}, 2, "códigos"},
        {{"--indicador", "eventos_extremos", "--pdf", "--mapa", out.filePath("m.png")}, 2, "--pdf"},
        {{"--pdf"}, 2, "indique al menos un código"},
    };
    for (const auto& c : cases) {
        // Each case runs against the sample data folder.
        const InformeRun run = informe(QStringList{"--datos", kDataFolder} + c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(run.errors.contains(QString::fromUtf8(c.says))) << run.errors.toStdString();
    }
}

TEST(Informe, UsageErrorsAndUnwritableFilesAreToldInSpanishNamingTheFile)
{
    QTemporaryDir out;
    // These folders have the names of output files, so writing to them must fail; the plain file
    // below stands where a folder is needed.
    for (const char* folder : {"carpeta.xlsx", "carpeta.pdf", "carpeta.png"})
        ASSERT_TRUE(QDir(out.path()).mkdir(folder));
    QFile plain(out.filePath("archivo"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString data = kDataFolder;
    const struct {
        QStringList arguments;
        int status;
        QStringList saying;
    } cases[] = {
        {{"--help"}, 0, {}},
        {{"--salida", out.filePath("varios.xlsx"), "010101", "050101"}, 2, {"carpeta", "varios.xlsx"}},
        {{"--salida", out.filePath("todos.xlsx"), "--todos"}, 2, {"--todos", "todos.xlsx"}},
        {{"--pdf", "--salida", out.filePath("varios.pdf"), "010101", "050101"}, 2, {"varios.pdf"}},
        {{"--pdf", "--salida", out.filePath("uno.xlsx"), "010101"}, 2, {".pdf", "uno.xlsx"}},
        {{"--salida", out.filePath("carpeta.xlsx"), "010101"}, 1,
         {"010101 Sucre", "No se pudo escribir «" + out.filePath("carpeta.xlsx") + "»: es una carpeta"}},
        {{"--pdf", "--salida", out.filePath("carpeta.pdf"), "010101"}, 1,
         {"No se pudo escribir «" + out.filePath("carpeta.pdf") + "»: es una carpeta"}},
        {{"--salida", out.filePath("archivo/sub/uno.xlsx"), "010101"}, 1,
         {"No se pudo crear la carpeta «" + out.filePath("archivo/sub") + "»: «" + out.filePath("archivo") +
          "» es un archivo, no una carpeta"}},
        {{"--salida", out.filePath("archivo"), "--todos"}, 1,
         {"No se pudo crear la carpeta «" + out.filePath("archivo") + "»: ya hay un archivo con ese nombre"}},
        {{"--indicador", "eventos_extremos", "--mapa", out.filePath("carpeta.png")}, 1,
         {"No se pudo escribir «" + out.filePath("carpeta.png") + "»: es una carpeta"}},
        {{"--indicador", "eventos_extremos", "--salida", out.filePath("carpeta.xlsx")}, 1,
         {"No se pudo escribir «" + out.filePath("carpeta.xlsx") + "»: es una carpeta"}},
        {{"--indicador", "eventos_extremos", "--mapa", out.filePath("nueva/sub/mapa.png"), "--tamano", "400x300"}, 0, {}},
    };
    for (const auto& c : cases) {
        const InformeRun run = informe(QStringList{"--datos", data} + c.arguments);
        const std::string what = c.arguments.join(' ').toStdString();
        EXPECT_EQ(run.status, c.status) << what << "\n" << run.errors.toStdString();
        for (const QString& saying : c.saying)
            EXPECT_TRUE(run.errors.contains(saying)) << what << "\n" << run.errors.toStdString();
        // No English wording from Qt or the system may reach standard error.
        for (const char* english : {"Error", "error", "QPainter", "Returned false", "Usually"})
            EXPECT_FALSE(run.errors.contains(QString::fromLatin1(english))) << what << "\n" << run.errors.toStdString();
    }
    // -h and --help print the same usage text.
    EXPECT_EQ(informe({"--help"}).output, informe({"-h"}).output);
    EXPECT_TRUE(informe({"--help"}).output.startsWith("Uso: ruvel-informe"));
    EXPECT_FALSE(QFileInfo::exists(out.filePath("varios.xlsx"))) << "no folder under a workbook's name";
    EXPECT_FALSE(QFileInfo::exists(out.filePath("todos.xlsx")));
    EXPECT_EQ(QImage(out.filePath("nueva/sub/mapa.png")).size(), QSize(400, 300));
}

TEST(ProgressBar, ShowsCountAndTimeLeft)
{
    // The test's numbers fit these readings: the arguments are done, total, elapsed milliseconds
    // and bar width. At 100 of 337 after 10000 ms, 10 × 100 / 337 = 2.97 gives two filled slots.
    // Time left is 10000 × 237 / 100 = 23700 ms, shown as 0:24. Counts are padded to the width of
    // the total, and at zero or at the total the time left reads 0:00.
    EXPECT_EQ(ProgressBar::line(0, 337, 0, 10), "[..........]   0/337  quedan 0:00");
    EXPECT_EQ(ProgressBar::line(100, 337, 10000, 10), "[##........] 100/337  quedan 0:24");
    EXPECT_EQ(ProgressBar::line(337, 337, 61000, 10), "[##########] 337/337  quedan 0:00");
}

} // namespace
