/*
 * Checks how the data folder is located from the executable's directory and how sample data is
 * recognised. Each case builds folders and files under a fresh temporary root, then calls the
 * locator or the sample checks on it.
 */
#include "core/records/data_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

TEST(DataFolder, BesideTheExecutableFirstThenTheInstalledOne)
{
    // A bases folder beside the executable wins even when an installed share folder also has one.
    // The share folder is used, and marked shared, only when it has a bases folder and the
    // executable's directory has none. With no bases folder anywhere, the result falls back to the
    // executable's own directory.
    const struct {
        const char* what;
        QStringList folders; // made under a temporary root
        const char* expected;
        bool shared;
    } cases[] = {
        {"a build tree", {"bin/bases"}, "bin/", false},
        {"a build tree inside an installed prefix", {"bin/bases", "share/ruvel/bases"}, "bin/", false},
        {"the installed package", {"bin", "share/ruvel/bases"}, "share/ruvel/", true},
        {"no data anywhere", {"bin", "share/ruvel"}, "bin/", false},
    };
    for (const auto& c : cases) {
        QTemporaryDir root;
        for (const QString& folder : c.folders)
            ASSERT_TRUE(QDir(root.path()).mkpath(folder));
        // The executable's directory is taken to be root/bin, so the share folder is searched
        // relative to its parent.
        const DataFolder found = locateDataFolder(root.filePath("bin"));
        EXPECT_EQ(found.path, root.filePath(QString::fromLatin1(c.expected))) << c.what;
        EXPECT_EQ(found.shared, c.shared) << c.what;
    }
}

TEST(DataFolder, TheSampleIsTheFolderWithTheGeneratorsMarker)
{
    // The marker counts only as a regular file directly inside the folder. A copy one level down,
    // or a folder with the marker's name, does not make the folder a sample.
    const struct {
        const char* what;
        QStringList folders; // made under a temporary root
        QStringList files;
        bool sample;
    } cases[] = {
        {"real data", {"bases"}, {"bases/ganado.verid"}, false},
        {"the generated sample", {"bases"}, {"bases/ganado.verid", "DATOS_DE_EJEMPLO.txt"}, true},
        {"a marker with nothing else", {}, {"DATOS_DE_EJEMPLO.txt"}, true},
        {"the marker a level down", {"bases"}, {"bases/DATOS_DE_EJEMPLO.txt"}, false},
        {"a folder under the marker's name", {"bases", "DATOS_DE_EJEMPLO.txt"}, {}, false},
    };
    for (const auto& c : cases) {
        QTemporaryDir root;
        for (const QString& folder : c.folders)
            ASSERT_TRUE(QDir(root.path()).mkpath(folder));
        for (const QString& file : c.files) {
            QFile made(root.filePath(file));
            ASSERT_TRUE(made.open(QIODevice::WriteOnly));
        }
        EXPECT_EQ(isSampleDataFolder(root.path()), c.sample) << c.what;
        // The answer must not change when the path ends in a slash.
        EXPECT_EQ(isSampleDataFolder(root.path() + QLatin1Char('/')), c.sample) << c.what << ", with a slash";
        // The note is empty for real data and a fixed label for sample data.
        EXPECT_EQ(sampleDataNote(root.path()), c.sample ? QString::fromUtf8("Datos de ejemplo (sintéticos)") : QString())
            << c.what;
    }
    // An empty path is never a sample folder.
    EXPECT_FALSE(isSampleDataFolder(QString()));
}

} // namespace
