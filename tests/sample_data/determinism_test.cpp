/*
 * Runs the sample generator twice into fresh temporary folders and compares every file byte for
 * byte. Each file is keyed by its path relative to its run's folder. A second test reads dates
 * stored in the sample's dBASE header and in one plan PDF, and expects fixed values rather than
 * the build's date.
 */
#include "sample_data/record_reader.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

// The keys drop the root prefix, so the same file from both runs shares one key. Files that cannot
// be opened are left out of the map.
std::map<QString, QByteArray> filesUnder(const QString& root)
{
    std::map<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            files[path.mid(root.size())] = file.readAll();
    }
    return files;
}

// Success needs a normal exit with code 0 within 120 seconds. A crash, a timeout or a failure to
// start all count as failure.
bool generateInto(const QString& folder)
{
    QProcess generator;
    generator.start(SAMPLE_GENERATOR, {SAMPLE_SOURCE_DIR, folder});
    return generator.waitForFinished(120000) && generator.exitStatus() == QProcess::NormalExit &&
           generator.exitCode() == 0;
}

TEST(SampleDataDeterminism, TwoRunsWriteTheSameBytes)
{
    QTemporaryDir first, second;
    ASSERT_TRUE(generateInto(first.path()));
    ASSERT_TRUE(generateInto(second.path()));
    const auto a = filesUnder(first.path());
    const auto b = filesUnder(second.path());
    // More than 100 files guards against two runs that both wrote nothing and so matched
    // trivially.
    ASSERT_GT(a.size(), 100u);
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [name, bytes] : a) {
        const auto other = b.find(name);
        ASSERT_NE(other, b.end()) << name.toStdString();
        EXPECT_TRUE(bytes == other->second) << name.toStdString() << " differs";
    }
}

TEST(SampleDataDeterminism, NoFileCarriesTheDateOfTheBuild)
{
    // Two runs on one day agree even with dates inside; look at the dates themselves.
    QFile dbf(sampleDir("bases/municipios.dbf"));
    ASSERT_TRUE(dbf.open(QIODevice::ReadOnly));
    // In a dBASE header, byte 1 counts years from 1900, and bytes 2 and 3 hold the month and day
    // of the last update.
    const QByteArray header = dbf.read(4);
    EXPECT_EQ(static_cast<unsigned char>(header[1]), 111); // 2011
    EXPECT_EQ(static_cast<unsigned char>(header[2]), 12);
    EXPECT_EQ(static_cast<unsigned char>(header[3]), 31);

    const QStringList plans = QDir(sampleDir("pdms")).entryList({"*.pdf"}, QDir::Files);
    ASSERT_FALSE(plans.isEmpty());
    QFile pdf(sampleDir("pdms/" + plans.first()));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().contains("/CreationDate (D:20111231000000Z)"));
}

} // namespace
