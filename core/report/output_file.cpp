/*
 * Checks output paths before anything is written and explains failures in Spanish. whyUnwritable
 * inspects the path and its folder, then actually opens the file for writing and maps the
 * resulting errno to a reason. It removes the file again when the probe created it.
 * requireWritable throws that reason through cannotWriteMessage. makeFolder creates missing
 * folders and, when it cannot, walks up to the nearest existing ancestor to explain why.
 */
#include "core/report/output_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace {

QString quoted(const QString& path)
{
    return QStringLiteral("«%1»").arg(QDir::toNativeSeparators(path));
}

// The nearest folder of the path that exists; empty when none does.
QString existingAncestor(const QString& path)
{
    QString folder = QFileInfo(path).absoluteFilePath();
    // The walk stops at a root, whose absolute path equals itself, returning empty when nothing on
    // the path exists.
    while (!QFileInfo::exists(folder)) {
        const QString up = QFileInfo(folder).absolutePath();
        if (up == folder)
            return {};
        folder = up;
    }
    return folder;
}

QString reasonOf(int error, const QString& path, bool existed)
{
    const QString folder = QFileInfo(path).absolutePath();
    switch (error) {
    case EACCES:
    case EPERM:
        // Whether the file existed decides if the permission message blames the file or its
        // folder.
        return existed ? QStringLiteral("no tiene permiso para modificar el archivo")
                       : QStringLiteral("no tiene permiso para escribir en la carpeta %1").arg(quoted(folder));
    case EROFS: return QStringLiteral("el disco es de solo lectura");
    case ENOSPC:
    case EDQUOT: return QStringLiteral("no queda espacio en el disco");
    case EISDIR: return QStringLiteral("es una carpeta");
    case ENAMETOOLONG: return QStringLiteral("el nombre es demasiado largo");
    case ENOENT:
    case ENOTDIR: return QStringLiteral("la carpeta %1 no existe").arg(quoted(folder));
    // Any other errno gets a general reason.
    default: return QStringLiteral("el sistema no permite crear el archivo");
    }
}

} // namespace

QString whyUnwritable(const QString& path)
{
    if (path.isEmpty())
        return QStringLiteral("falta el nombre del archivo");
    const QFileInfo file(path);
    // A path naming a folder is rejected before the folder checks.
    if (file.isDir())
        return QStringLiteral("es una carpeta");
    const QFileInfo folder(file.absolutePath());
    // The parent folder must exist and be a directory before the open is tried.
    if (!folder.exists())
        return QStringLiteral("la carpeta %1 no existe").arg(quoted(folder.filePath()));
    if (!folder.isDir())
        return QStringLiteral("%1 no es una carpeta").arg(quoted(folder.filePath()));
    // Permissions alone do not tell (an administrator, a read-only disk): try the file itself.
    const bool existed = file.exists();
    const QByteArray name = QFile::encodeName(file.absoluteFilePath());
    // O_CREAT without O_TRUNC leaves an existing file's contents untouched; the mode is still
    // reduced by the umask.
    const int descriptor = ::open(name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return reasonOf(errno, path, existed);
    ::close(descriptor);
    // Only a file the probe itself created is removed; an existing one is left in place.
    if (!existed)
        ::unlink(name.constData());
    return {};
}

QString cannotWriteMessage(const QString& path, const QString& why)
{
    return QStringLiteral("No se pudo escribir %1: %2.").arg(quoted(path), why);
}

void requireWritable(const QString& path)
{
    if (const QString why = whyUnwritable(path); !why.isEmpty())
        throw std::runtime_error(cannotWriteMessage(path, why).toStdString());
}

QString fileNameSafe(QString name)
{
    // Slashes, backslashes and colons become "-": "A/B: C" gives "A-B- C".
    for (const QChar unfit : {u'/', u'\\', u':'})
        name.replace(unfit, QLatin1Char('-'));
    return name;
}

void makeFolder(const QString& folder)
{
    // A folder that already exists needs nothing.
    if (QFileInfo(folder).isDir())
        return;
    if (QDir().mkpath(folder))
        return;
    const QString ancestor = existingAncestor(folder);
    QString why = QStringLiteral("el sistema no lo permite");
    // If the nearest existing ancestor is a file, the message says whether it is the folder's own
    // name or a folder higher up.
    if (!ancestor.isEmpty() && !QFileInfo(ancestor).isDir())
        why = ancestor == QFileInfo(folder).absoluteFilePath()
                  ? QStringLiteral("ya hay un archivo con ese nombre")
                  : QStringLiteral("%1 es un archivo, no una carpeta").arg(quoted(ancestor));
    else if (!ancestor.isEmpty() && !QFileInfo(ancestor).isWritable())
        why = QStringLiteral("no tiene permiso para escribir en %1").arg(quoted(ancestor));
    throw std::runtime_error(QStringLiteral("No se pudo crear la carpeta %1: %2.").arg(quoted(folder), why).toStdString());
}
