#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>

// Reads a written workbook back through a spreadsheet library (openpyxl), as JSON:
// one object per worksheet with its merges, widths, heights and cells by coordinate.
inline QJsonArray readWorkbookBack(const QString& path)
{
    QProcess python;
    // Debian's interpreter, which has python3-openpyxl, whatever python3 comes first on the PATH.
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(READ_WORKBOOK_SCRIPT), path});
    python.waitForFinished(60000);
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}
