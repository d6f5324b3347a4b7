#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

// The readers under test take a path, so each input becomes a file first: one file per process,
// in memory-backed /dev/shm when the machine has it, rewritten for every input.
inline QString scratchFilePath(const char* name)
{
    const QString folder = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    return QStringLiteral("%1/ruvel-fuzz-%2-%3").arg(folder).arg(::getpid()).arg(QString::fromLatin1(name));
}

inline void writeScratchFile(const QString& path, const std::uint8_t* data, std::size_t size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        std::abort(); // the harness itself failed: no input can be judged
}
