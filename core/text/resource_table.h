#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The rows of a ';'-separated UTF-8 table built into the program's resources, its first line (the
// column names) left out. Throws std::runtime_error naming the table when the resource is missing
// or a row has another number of columns.
QList<QStringList> readResourceTable(const QString& path, qsizetype columns);
