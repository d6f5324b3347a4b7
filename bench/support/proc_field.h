#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// The first word after "key:" in a /proc file such as status or smaps_rollup; empty when absent.
inline QByteArray procField(const QString& path, const QByteArray& key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray prefix = key + ':';
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').first();
    }
    return {};
}

// A "... kB" field in megabytes.
inline double procMegabytes(const QString& path, const QByteArray& key)
{
    return procField(path, key).toDouble() / 1024.0;
}
