/*
 * Builds one record data file in memory and writes it out. The constructor encodes the title
 * record, and addMunicipality and addItem append encoded records in call order, so a block's items
 * must follow its municipality record. The count record is made only in bytes(), from the sizes at
 * that moment.
 */
#include "record_file_writer.h"

#include "text_encoding.h"

#include <QFile>

#include <stdexcept>

namespace sample_data {

RecordFileWriter::RecordFileWriter(const QStringList& titles) : titles_(encodeRecord(titles)) {}

void RecordFileWriter::addMunicipality(const QStringList& fields)
{
    // Encoding comes before the key is stored, so a rejected record leaves records_ and keys_ in
    // step; an empty list stores an empty key.
    records_.push_back(encodeRecord(fields));
    keys_ << fields.value(0);
}

void RecordFileWriter::addItem(const QStringList& fields)
{
    if (records_.empty())
        throw std::logic_error("an item record needs a municipality record before it");
    records_.push_back(encodeRecord(fields));
}

QByteArray RecordFileWriter::encodeRecord(const QStringList& fields)
{
    if (fields.size() > FieldCount)
        throw std::invalid_argument("a record holds at most twenty fields");
    // Unused bytes stay zero so that the same data always gives the same file.
    QByteArray record(RecordSize, '\0');
    for (int k = 0; k < fields.size(); ++k) {
        const QByteArray text = toWindows1252(fields[k]);
        if (text.size() > FieldTextSize)
            throw std::invalid_argument("field longer than 128 bytes: " + fields[k].toStdString());
        // Field k starts at byte k * 129: one length byte (0 to 128), then the text. Field 2, for
        // example, spans bytes 258 to 386.
        record[k * FieldSize] = static_cast<char>(text.size());
        record.replace(k * FieldSize + 1, text.size(), text);
    }
    return record;
}

QByteArray RecordFileWriter::bytes() const
{
    QByteArray out;
    out.reserve(recordCount() * RecordSize);
    out += encodeRecord({QString::number(recordCount()), QString::number(municipalityCount())});
    out += titles_;
    for (const QByteArray& record : records_)
        out += record;
    return out;
}

void RecordFileWriter::save(const QString& path) const
{
    QFile file(path);
    const QByteArray content = bytes();
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace sample_data
