// A data folder is only read: ruvel-informe and the window, on a read-only copy of the sample,
// leave every file in it as it was. The watch tells, not the permissions: as root they stop nothing.
#include "core/report/headless_panels.h"
#include "core/session/panel_loader.h"
#include "tests/robustness/bad_input_scene.h"
#include "tests/robustness/folder_watch.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// The trailing slash lets each entry name be appended directly, as in kSample + "bases".
const QString kSample = QStringLiteral(RUVEL_SAMPLE_PROGRAM_FOLDER "/");

// Copies a single file, or a folder with its hidden entries recursively, and returns false at the
// first entry that fails. Entries copied before the failure stay in place. A file that already
// exists at the target makes QFile::copy fail.
bool copyTree(const QString& from, const QString& to)
{
    if (QFileInfo(from).isFile())
        return QFile::copy(from, to);
    if (!QDir().mkpath(to))
        return false;
    for (const QFileInfo& entry : QDir(from).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        if (!copyTree(entry.filePath(), to + QLatin1Char('/') + entry.fileName()))
            return false;
    return true;
}

void setWritable(const QString& folder, bool writable)
{
    const QFileDevice::Permissions write = QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;
    // The folder itself is listed first, then every entry below it, so the permission change
    // covers the whole tree.
    QStringList entries{folder};
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << it.next();
    for (const QString& entry : std::as_const(entries)) {
        const QFileDevice::Permissions now = QFile::permissions(entry);
        // Locking clears all four write bits, but unlocking sets only the owner and user bits.
        // Unlocking needs only enough access to delete the temporary copy.
        QFile::setPermissions(entry, writable ? now | QFile::WriteOwner | QFile::WriteUser : now & ~write);
    }
}

// The sample's data folders and marker, copied and made read-only; writable again when done, to be removed.
class ReadOnlySample {
public:
    ReadOnlySample()
    {
        // copied_ starts true and the && short-circuits. After the first failed copy, later
        // entries are skipped and ready() reports false.
        for (const char* entry : {"bases", "clima", "calendarios", "pdms", "DATOS_DE_EJEMPLO.txt"})
            copied_ = copied_ && copyTree(kSample + QString::fromLatin1(entry), path() + QString::fromLatin1(entry));
        // Write access is removed only after copying, because the copy itself needs to write.
        setWritable(root_.path(), false);
    }
    // This runs before root_ is destroyed, because members are destroyed after the destructor
    // body. The temporary folder can then remove entries that were made read-only.
    ~ReadOnlySample() { setWritable(root_.path(), true); }
    bool ready() const { return root_.isValid() && copied_; }
    QString path() const { return root_.path() + QLatin1Char('/'); }

private:
    QTemporaryDir root_;
    bool copied_ = true;
};

// Runs the report program in workingFolder and returns its exit code, or -1 if it has not finished
// within 120 seconds. A nonzero exit also records a failure that carries the arguments and the
// program's standard error.
int informe(const QStringList& arguments, const QString& workingFolder)
{
    QProcess process;
    process.setWorkingDirectory(workingFolder);
    process.start(QStringLiteral(RUVEL_INFORME), arguments);
    if (!process.waitForFinished(120000))
        return -1;
    if (process.exitCode() != 0)
        ADD_FAILURE() << arguments.join(' ').toStdString() << "\n" << process.readAllStandardError().toStdString();
    return process.exitCode();
}

TEST(ReadOnlyData, ReportsAndPanelLoadsWriteNothingIntoTheDataFolder)
{
    ReadOnlySample data;
    ASSERT_TRUE(data.ready());
    ASSERT_TRUE(QFileInfo::exists(data.path() + "bases/agricola.verid"));
    // The watch starts after the copy and the lock, so only changes made by the runs below show
    // up.
    const FolderWatch watch(data.path());
    // The output folder is also each run's working directory, so files written to relative paths
    // land outside the data folder.
    QTemporaryDir out;

    const QStringList withData{"--datos", data.path()};
    EXPECT_EQ(informe(withData + QStringList{"--salida", out.path(), "010101", "050101"}, out.path()), 0);
    EXPECT_EQ(informe(withData + QStringList{"--pdf", "--salida", out.path(), "090101"}, out.path()), 0);
    EXPECT_EQ(informe(withData + QStringList{"--indicador", "superficie_cultivada", "--salida", out.filePath("r.xlsx"),
                                             "--mapa", out.filePath("m.png"), "--tamano", "400x300"},
                      out.path()),
              0);
    EXPECT_TRUE(QFileInfo::exists(out.filePath("m.png")));

    for (const char* code : {"010101", "050101", "090101"}) {
        HeadlessPanels panels(data.path(), QString::fromLatin1(code), QStringLiteral("Municipio"));
        PanelLoader(panels).runOrThrow();
        EXPECT_FALSE(panels.reportSheets().isEmpty()) << code;
    }

    {
        // The window lives in its own block and is destroyed before the watch is read. Anything
        // written while the window closes is therefore seen too.
        SceneWindow window(data.path());
        window.start();
        for (const char* name : {"Sucre", "Potosí", "Cobija"}) {
            window.select(QString::fromUtf8(name));
            EXPECT_EQ(window.agriculturalTitle(), QStringLiteral("Municipio ") + QString::fromUtf8(name));
        }
        window.goOn();
    }

    EXPECT_EQ(watch.changes(), QStringList());
}

} // namespace
