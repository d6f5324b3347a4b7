#include "core/records/data_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

TEST(DataFolder, BesideTheExecutableFirstThenTheInstalledOne)
{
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
        const DataFolder found = locateDataFolder(root.filePath("bin"));
        EXPECT_EQ(found.path, root.filePath(QString::fromLatin1(c.expected))) << c.what;
        EXPECT_EQ(found.shared, c.shared) << c.what;
    }
}

} // namespace
