#pragma once

#include <QDateTime>
#include <QFileInfo>
#include <QString>

// What tells that a file changed since it was read: its size and its modification and change
// times (a missing file has size -1). A rewrite within the clock's resolution keeps the stamp.
struct FileStamp {
    qint64 size = -1;
    QDateTime modified;
    QDateTime changed;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

inline FileStamp fileStamp(const QString& path)
{
    const QFileInfo info(path);
    return {info.exists() ? info.size() : -1, info.lastModified(), info.metadataChangeTime()};
}
