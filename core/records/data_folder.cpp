/*
 * Finds the data folder by looking for a bases subfolder beside the executable and then in the
 * installed share location, and recognises the generated sample folder by its marker file.
 */
#include "core/records/data_folder.h"

#include <QDir>
#include <QFileInfo>

namespace {

const char kDataFolderName[] = "bases";
const char kInstalledFromExecutable[] = "../share/ruvel";

QString withSlash(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

bool holdsData(const QString& folder)
{
    // A folder holds data only when it has a "bases" directory; a plain file of that name does not
    // count.
    return QFileInfo(QDir(folder).filePath(QString::fromLatin1(kDataFolderName))).isDir();
}

} // namespace

DataFolder locateDataFolder(const QString& executableFolder)
{
    if (holdsData(executableFolder))
        return {withSlash(executableFolder), false};
    // cleanPath resolves the "..", so an executable in /usr/bin gives /usr/share/ruvel.
    const QString installed = QDir::cleanPath(QDir(executableFolder).filePath(QString::fromLatin1(kInstalledFromExecutable)));
    if (holdsData(installed))
        return {withSlash(installed), true};
    // Neither: the window says the data folder cannot be connected, as before.
    return {withSlash(executableFolder), false};
}

bool isSampleDataFolder(const QString& folder)
{
    // An empty folder is refused first, because QDir with an empty path means the current
    // directory.
    return !folder.isEmpty() && QFileInfo(QDir(folder).filePath(QString::fromLatin1(kSampleDataMarker))).isFile();
}

QString sampleDataNote(const QString& folder)
{
    return isSampleDataFolder(folder) ? QString::fromUtf8(kSampleDataNote) : QString();
}
