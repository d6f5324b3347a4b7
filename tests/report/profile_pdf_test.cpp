// The municipal profile as ruvel-informe --pdf writes it, read back with poppler's tools.
#include "tests/map/shapefile_fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Sample program folder fixed at build time by a compile definition. The page count, texts and
// sources expected below depend on its contents.
const QString kDataFolder = QStringLiteral(RUVEL_SAMPLE_PROGRAM_FOLDER);

// Result of one external program. The status stays -1 when the program timed out, could not start
// or did not exit normally, so that case differs from any real exit code.
struct ToolRun {
    int status = -1;
    QString output;
};

// Waits up to 120000 ms. A timeout or a failed start returns the default ToolRun, with status -1
// and empty output. Stdout and stderr are joined so that failure messages show whatever the tool
// printed.
ToolRun run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError())};
}

int pageCount(const QString& pdf)
{
    const ToolRun info = run(QStringLiteral("pdfinfo"), {pdf});
    // pdfinfo prints a line such as "Pages: 9". The digits after it are the count, and -1 is
    // returned when the line is absent.
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info.output);
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

// The text, with runs of blanks made one, since table cells come out spaced.
QString textOf(const QString& pdf)
{
    // -raw keeps the text in content-stream order, and "-" sends it to stdout. simplified() also
    // folds line breaks, so a phrase wrapped over two lines still matches contains().
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")}).output.simplified();
}

// Pages whose picture is all one colour.
QList<int> blankPages(const QString& pdf, const QString& folder)
{
    // Renders every page at 30 dpi into files named from the prefix "page". This coarse resolution
    // is enough to tell ink from an empty page.
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"), pdf,
                                     QDir(folder).filePath(QStringLiteral("page"))});
    QList<int> blank;
    // Sorted by name, so picture i is taken as page i + 1.
    const QStringList pictures = QDir(folder).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
    for (int i = 0; i < pictures.size(); ++i) {
        const QImage image(QDir(folder).filePath(pictures[i]));
        int marked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                marked += image.pixel(x, y) != image.pixel(0, 0);
        // A page is blank when fewer than 1/200 of its pixels differ from the top-left one. For
        // example, a 200×300 picture has 60000 pixels and needs 300 marked pixels to count as
        // drawn.
        if (marked < image.width() * image.height() / 200)
            blank << i + 1;
    }
    // Without this check, a failed render would yield no pictures and an empty list, and the
    // caller's no-blank-page check would pass.
    EXPECT_FALSE(pictures.isEmpty()) << "pdftoppm drew no page";
    return blank;
}

TEST(ProfilePdf, HoldsThePlaceEveryTableAndEverySourceOnPagesThatAreNotBlank)
{
    QTemporaryDir out;
    // With --salida given a folder, the PDF is named after the code and the municipality's name,
    // as the next line expects.
    const ToolRun informe = run(QStringLiteral(RUVEL_INFORME), {"--datos", kDataFolder, "--pdf", "--salida", out.path(), "010101"});
    ASSERT_EQ(informe.status, 0) << informe.output.toStdString();
    const QString pdf = out.filePath(QStringLiteral("010101 Sucre.pdf"));

    // Page 1, the five tabs with tables (livestock's and risk's tables take two pages each), the charts.
    EXPECT_EQ(pageCount(pdf), 9);
    const QString text = textOf(pdf);
    for (const char* expected : {
             "Perfil municipal de gestión del riesgo agropecuario", "Sucre", "Código INE: 010101", "Chuquisaca",
             "Oropeza", "km²", "Cifras principales", "2.849 ha", "126.406 cabezas", "Página 1 de 9", "Página 9 de 9",
             // table titles
             "Producción Agrícola", "Municipio Sucre", "TOTAL DE CABEZAS DE GANADO:", "PRODUCCIÓN DE CARNE",
             "PRODUCCIÓN DE LECHE", "PRODUCCIÓN DE HUEVO", "PRODUCCIÓN DE CUERO", "PRODUCCIÓN DE FIBRA",
             "EJECUCIÓN PRESUPUESTARIA GESTIÓN DEL RIESGO 2010 (Bs)", "Contactos Municipales",
             // charts
             "Superficie cultivada por cultivo", "Cabezas de ganado por especie",
             "Eventos climáticos extremos 2002-2010 por tipo",
             // sources
             "Sorbel, 2011", "Korvan, 2006", "Ministerio de Economía y Finanzas Públicas, 2010",
             "Ministerio de Economía y Finanzas Públicas, 2011", "Viceministerio de Defensa Civil, 2011",
             // the footer's note on the sample data
             "Datos de ejemplo (sintéticos)"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    // A folder of its own, so that only this PDF's pictures are listed.
    QTemporaryDir pictures;
    EXPECT_EQ(blankPages(pdf, pictures.path()), QList<int>());

    // Every font embedded: the "emb" column of pdffonts says yes on each font's line.
    const ToolRun fonts = run(QStringLiteral("pdffonts"), {pdf});
    EXPECT_TRUE(fonts.output.contains(QStringLiteral("Carlito"))) << fonts.output.toStdString();
    // Matches the tail of a pdffonts row: three yes/no flags, then the object and generation
    // numbers. The first flag is the emb column. Header and ruler lines do not match and are
    // skipped.
    const QRegularExpression fontLine(QStringLiteral("\\s(yes|no)\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+\\s*$"));
    for (const QString& line : fonts.output.split(QLatin1Char('\n'))) {
        if (const QRegularExpressionMatch match = fontLine.match(line); match.hasMatch()) {
            EXPECT_EQ(match.captured(1), QStringLiteral("yes")) << line.toStdString();
        }
    }
}

TEST(ProfilePdf, AMunicipalityWithoutTablesHasPageOneAloneAndUnknownCodesFail)
{
    QTemporaryDir data;
    // writeMiniBolivia fills the bases subfolder with a small map. The assertions below expect
    // that map to give no tables.
    ASSERT_TRUE(QDir(data.path()).mkpath("bases"));
    fixture::writeMiniBolivia(data.filePath("bases"));
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("potosi.pdf"));
    // Here --salida names the PDF file itself rather than a folder.
    const ToolRun informe = run(QStringLiteral(RUVEL_INFORME), {"--datos", data.path(), "--pdf", "--salida", pdf, "050101"});
    ASSERT_EQ(informe.status, 0) << informe.output.toStdString();
    EXPECT_EQ(pageCount(pdf), 1);
    const QString text = textOf(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Código INE: 050101")));
    EXPECT_TRUE(text.contains(QStringLiteral("Sin datos")));
    EXPECT_FALSE(text.contains(QStringLiteral("ejemplo"))) << "a folder without the sample's marker";
    QTemporaryDir pictures;
    EXPECT_EQ(blankPages(pdf, pictures.path()), QList<int>());

    // An unknown code must fail with exit status 1 and name the code somewhere in its combined
    // output.
    const ToolRun unknown = run(QStringLiteral(RUVEL_INFORME), {"--datos", data.path(), "--pdf", "--salida", out.path(), "999999"});
    EXPECT_EQ(unknown.status, 1);
    EXPECT_TRUE(unknown.output.contains(QStringLiteral("999999")));
}

} // namespace
