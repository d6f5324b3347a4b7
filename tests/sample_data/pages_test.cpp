/*
 * Checks the page files of the generated sample folder. Weather pages, calendar images and plan
 * PDFs must come in bounded numbers per folder and be named by a six-digit code. The first
 * documents of each kind must open and carry their sample markings. The start page, the notes and
 * the marker file must exist with their expected texts. Every path goes through sampleDir, and the
 * tests share no state.
 */
#include "sample_data/record_reader.h"

#include "core/records/data_folder.h"
#include "core/session/calendar_page.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QStringEncoder>

#include <gtest/gtest.h>

namespace {

// Returns an empty string when the file cannot be opened, so a missing file makes the caller's
// contains checks fail instead of stopping the test.
QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(SampleDataPages, MunicipalityPagesAreNamedByCodeAndCoverAGoodShare)
{
    // Anchored at both ends: exactly six digits, a dot, then one of three lower-case extensions.
    // "020101.png" passes, while "20101.png" and "020101.PNG" fail.
    static const QRegularExpression codeName("^\\d{6}\\.(html|png|pdf)$");
    const struct {
        const char* folder;
        const char* pattern;
        // Inclusive bounds on the file count; the upper bound of 320 is the test's stand for the
        // rule that some municipalities have no file of that kind.
        int atLeast, atMost;
    } folders[] = {
        {"clima", "*.html", 170, 320},
        {"calendarios", "*.png", 130, 320},
        {"pdms", "*.pdf", 60, 320},
    };
    for (const auto& f : folders) {
        // Labels every failure with its folder, since the three folders share one set of
        // assertions.
        SCOPED_TRACE(f.folder);
        const QStringList names = QDir(sampleDir(f.folder)).entryList({f.pattern}, QDir::Files);
        EXPECT_GE(names.size(), f.atLeast);
        EXPECT_LE(names.size(), f.atMost) << "some municipalities should have none";
        for (const QString& name : names)
            EXPECT_TRUE(codeName.match(name).hasMatch()) << name.toStdString();
    }
}

TEST(SampleDataPages, DocumentsOpenAndSayTheyAreSamples)
{
    const QStringList calendars = QDir(sampleDir("calendarios")).entryList({"*.png"}, QDir::Files);
    ASSERT_FALSE(calendars.isEmpty());
    // At most the first 20 calendars are loaded; mid clamps to the list's length when the folder
    // holds fewer.
    for (const QString& name : calendars.mid(0, 20)) {
        const QImage image(sampleDir("calendarios/" + name));
        EXPECT_FALSE(image.isNull()) << name.toStdString();
        EXPECT_GE(image.width(), 600);
        // The crop width comes from a text key stored in the image. A missing key gives an empty
        // string and toInt gives 0, which fails the next check. For an image 800 pixels wide the
        // value must lie in 1..399.
        const int cropColumn = image.text(QString::fromLatin1(calendar_page::kCropColumnWidthKey)).toInt();
        EXPECT_TRUE(cropColumn > 0 && cropColumn < image.width() / 2) << name.toStdString();
    }

    const QStringList plans = QDir(sampleDir("pdms")).entryList({"*.pdf"}, QDir::Files);
    ASSERT_FALSE(plans.isEmpty());
    QFile plan(sampleDir("pdms/" + plans.first()));
    ASSERT_TRUE(plan.open(QIODevice::ReadOnly));
    const QByteArray pdf = plan.readAll();
    // A PDF starts with "%PDF-", and its last non-blank bytes are "%%EOF"; trimmed() drops a
    // trailing newline before the end test.
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    // PDF metadata strings are UTF-16 big-endian.
    EXPECT_TRUE(pdf.contains(QByteArray(QStringEncoder(QStringConverter::Utf16BE).encode(QString("documento de muestra")))))
        << "the document's title marks it as a sample";

    const QStringList weather = QDir(sampleDir("clima")).entryList({"*.html"}, QDir::Files);
    ASSERT_FALSE(weather.isEmpty());
    const QString page = readText(sampleDir("clima/" + weather.first()));
    // Only the first weather page is read, as UTF-8; the attribute must appear with double quotes
    // exactly as written.
    EXPECT_TRUE(page.contains("charset=\"utf-8\""));
    EXPECT_TRUE(page.contains("muestra"));
}

TEST(SampleDataPages, StartPageAndNotesAreThereWithTheirCredits)
{
    const QString start = readText(sampleDir("bases/buscar.html"));
    EXPECT_TRUE(start.contains("municipio"));
    const QString notes = readText(sampleDir("LEEME.md"));
    // fromUtf8 is needed because "sintético" holds a non-ASCII letter in a UTF-8 source literal.
    for (const char* credit : {"GeoNames (geonames.org)", "CC-BY 4.0", "LGPL-3+", "Natural Earth", "GSHHG", "sintético"})
        EXPECT_TRUE(notes.contains(QString::fromUtf8(credit))) << credit;
}

TEST(SampleDataPages, TheFolderIsMarkedAsTheSampleAndItsNotesSaySo)
{
    // An empty relative path makes sampleDir name the sample output folder itself.
    EXPECT_TRUE(isSampleDataFolder(sampleDir("")));
    // The marker is both a file inside the folder, whose text must mention the synthetic data, and
    // a name the notes must quote.
    EXPECT_TRUE(readText(sampleDir(kSampleDataMarker)).contains(QString::fromUtf8("sintéticas")));
    EXPECT_TRUE(readText(sampleDir("LEEME.md")).contains(QString::fromLatin1(kSampleDataMarker)));
}

} // namespace
