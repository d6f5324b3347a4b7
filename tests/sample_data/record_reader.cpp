/*
 * Parses files of fixed-size records. Each record is 2580 bytes, made of 20 fields of 129 bytes; a
 * field is a length byte followed by up to 128 bytes of Windows-1252 text. readRecordFile walks
 * the whole records, notes any length byte above 128, and decodes each record through
 * decodeRecord. It also keeps the raw first two fields of record 0.
 */
#include "record_reader.h"

#include <cpl_conv.h>
#include <cpl_string.h>

#include <QDir>
#include <QFile>

namespace {

constexpr int recordSize = 2580;
constexpr int fieldSize = 129;

QString fromWindows1252(const QByteArray& bytes)
{
    // CPLRecode returns a newly allocated string, which has to be released with CPLFree after
    // copying it into the QString.
    char* utf8 = CPLRecode(bytes.constData(), "CP1252", CPL_ENC_UTF8);
    const QString text = QString::fromUtf8(utf8);
    CPLFree(utf8);
    return text;
}

} // namespace

QStringList decodeRecord(const QByteArray& record)
{
    QStringList fields;
    for (int k = 0; k < 20; ++k) {
        // A length above 128 is clamped, so decoding never reads into the next field's length
        // byte.
        const int length = std::min(128, static_cast<int>(static_cast<unsigned char>(record[k * fieldSize])));
        fields << fromWindows1252(record.mid(k * fieldSize + 1, length));
    }
    return fields;
}

RecordFileContent readRecordFile(const QString& path)
{
    RecordFileContent content;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return content;
    const QByteArray bytes = file.readAll();
    content.size = bytes.size();
    // A trailing partial record is not decoded, but content.size still counts every byte, so the
    // size test in the callers catches it.
    for (qint64 offset = 0; offset + recordSize <= bytes.size(); offset += recordSize) {
        const QByteArray record = bytes.mid(offset, recordSize);
        for (int k = 0; k < 20; ++k)
            content.lengthsInRange = content.lengthsInRange && static_cast<unsigned char>(record[k * fieldSize]) <= 128;
        content.records.push_back(decodeRecord(record));
    }
    if (bytes.size() >= recordSize) {
        // Kept as raw bytes, not recoded, since the callers only parse them as integers.
        content.countField = bytes.mid(1, static_cast<unsigned char>(bytes[0]));
        content.secondField = bytes.mid(fieldSize + 1, static_cast<unsigned char>(bytes[fieldSize]));
    }
    return content;
}

QString sampleDir(const QString& relative)
{
    return QDir(SAMPLE_OUTPUT_DIR).filePath(relative);
}
