#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// The tests' own reader of record data files, written from the format, not from the generator.
struct RecordFileContent {
    qint64 size = 0;
    QByteArray countField;   // raw text of record 0, field 0
    QByteArray secondField;  // raw text of record 0, field 1
    std::vector<QStringList> records; // every record present, fields decoded from Windows-1252
    bool lengthsInRange = true;       // no length byte above 128
};

RecordFileContent readRecordFile(const QString& path);

// Decoded field k of a raw 2580-byte record.
QStringList decodeRecord(const QByteArray& record);

QString sampleDir(const QString& relative = QString());
