#pragma once

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStringList>

// What a folder holds, file by file (links and folders included, nothing followed), so that a
// test can tell which entries a run created, changed or removed.
class FolderWatch {
public:
    explicit FolderWatch(QString folder) : folder_(std::move(folder)) { before_ = snapshot(); }

    // Entries, relative to the folder, that differ now from when the watch began.
    QStringList changes() const
    {
        const QMap<QString, QByteArray> after = snapshot();
        QStringList changed;
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            if (before_.value(it.key()) != it.value())
                changed << it.key();
        for (auto it = before_.cbegin(); it != before_.cend(); ++it)
            if (!after.contains(it.key()))
                changed << it.key();
        changed.sort();
        return changed;
    }

private:
    QMap<QString, QByteArray> snapshot() const
    {
        QMap<QString, QByteArray> entries;
        QDirIterator it(folder_, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo entry(it.next());
            const QString name = entry.filePath().mid(folder_.size() + 1);
            if (entry.isSymLink())
                entries[name] = "link " + entry.symLinkTarget().toUtf8();
            else if (entry.isDir())
                entries[name] = "folder";
            else
                entries[name] = "file " + contentHash(entry.filePath());
        }
        return entries;
    }

    static QByteArray contentHash(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return "unreadable";
        QCryptographicHash hash(QCryptographicHash::Sha256);
        hash.addData(&file);
        return hash.result().toHex();
    }

    QString folder_;
    QMap<QString, QByteArray> before_;
};
