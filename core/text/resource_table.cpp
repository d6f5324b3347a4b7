/*
 * Reads a ';'-separated table from the program's resources into rows. It skips the header line and
 * empty lines, and throws on any row with the wrong number of fields.
 */
#include "core/text/resource_table.h"

#include <QFile>

#include <stdexcept>

QList<QStringList> readResourceTable(const QString& path, qsizetype columns)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error(path.toStdString() + " missing from the program");
    // Text mode turns CRLF into '\n', and SkipEmptyParts drops blank lines, so a trailing newline
    // adds no row.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QList<QStringList> rows;
    // Starting at 1 skips the header.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QStringList parts = lines[i].split(QLatin1Char(';'));
        if (parts.size() != columns)
            throw std::runtime_error(path.toStdString() + ": a line without " + std::to_string(columns)
                                     + " fields: " + lines[i].toStdString());
        rows.append(std::move(parts));
    }
    return rows;
}
