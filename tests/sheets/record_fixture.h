#pragma once

#include "tests/sheets/qt_printers.h"

#include "core/records/record_file.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringEncoder>
#include <QStringList>
#include <optional>

// Record data files written by the tests: records of up to twenty fields,
// given as Unicode text (stored in Windows-1252) or as raw bytes.
namespace fixture {

inline QByteArray windows1252(const QString& text)
{
    QStringEncoder encoder("windows-1252");
    return encoder.encode(text);
}

inline QByteArray recordBytes(const QList<QByteArray>& fields)
{
    QByteArray record(kRecordSize, '\xEE'); // unused bytes hold noise, never read
    for (int k = 0; k < kRecordFieldCount; ++k) {
        const QByteArray value = k < fields.size() ? fields[k] : QByteArray();
        record[k * kRecordFieldSize] = char(value.size());
        record.replace(k * kRecordFieldSize + 1, value.size(), value);
    }
    return record;
}

inline QList<QByteArray> fields(const QStringList& texts)
{
    QList<QByteArray> bytes;
    for (const QString& text : texts)
        bytes << windows1252(text);
    return bytes;
}

// A record data file: the count record, a title record, then body records.
class RecordFileBuilder {
public:
    RecordFileBuilder& titles(const QStringList& texts)
    {
        titles_ = fields(texts);
        return *this;
    }
    RecordFileBuilder& record(const QStringList& texts)
    {
        body_ << fields(texts);
        return *this;
    }
    RecordFileBuilder& rawRecord(const QList<QByteArray>& bytes)
    {
        body_ << bytes;
        return *this;
    }
    // A municipality record, "MUNICIPIO" in its key as in files with items.
    RecordFileBuilder& municipality(const QString& code, const QStringList& values = {})
    {
        return record(QStringList{code + QStringLiteral(" MUNICIPIO")} + values);
    }
    RecordFileBuilder& count(const QByteArray& countText)
    {
        count_ = countText;
        return *this;
    }
    RecordFileBuilder& secondCountField(const QByteArray& text)
    {
        second_ = text;
        return *this;
    }
    RecordFileBuilder& cutLastRecordTo(int bytes)
    {
        cut_ = bytes;
        return *this;
    }

    QByteArray bytes() const
    {
        const QByteArray count = count_.value_or(QByteArray::number(body_.size() + 2));
        QByteArray file = recordBytes({count, second_}) + recordBytes(titles_);
        for (const QList<QByteArray>& record : body_)
            file += recordBytes(record);
        if (cut_)
            file.chop(kRecordSize - *cut_);
        return file;
    }

    void writeTo(const QString& path) const
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes()) < 0)
            qFatal("cannot write fixture %s", qPrintable(path));
    }

private:
    QList<QByteArray> titles_;
    QList<QList<QByteArray>> body_;
    std::optional<QByteArray> count_;
    QByteArray second_ = "0";
    std::optional<int> cut_;
};

} // namespace fixture
