/*
 * Reads a file of fixed-size records, each made of kRecordFieldCount fields of kRecordFieldSize
 * bytes, where a field's first byte gives the length of the Windows-1252 text after it. open()
 * maps the whole file when it can and otherwise reads one record at a time into buffer_; either
 * way recordBytes() is the one path to the bytes, and keyOf() and read() slice fields out of what
 * it returns. Record 0 carries the record count, the municipality search scans keys from record 2
 * on, and ReadItemRecords() gathers the records that follow a found municipality up to the next
 * block.
 */
#include "panels/record_file.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace {

// A key holding this text starts a new municipality's block and so ends the item records of the
// one before.
const char kBlockStart[] = "MUNICIPIO";
// Item keys holding this text are sub-items; ReadItemRecords marks them with false.
const char kSubItemMark[] = "- ";

// Field k starts k * kRecordFieldSize bytes into the record; its first byte is the text length and
// the text follows it.
QByteArrayView field(QByteArrayView record, int k)
{
    const QByteArrayView slot = record.sliced(k * kRecordFieldSize, kRecordFieldSize);
    // A length beyond the field's 128 bytes never reads past the field.
    const int length = std::min<int>(quint8(slot[0]), kRecordFieldSize - 1);
    return slot.sliced(1, length);
}

// toInt alone would accept text the file must not hold, so the bytes must also be digits after at
// most one leading sign: "+12" gives 12, while "", " 12" or "1.5" throw with what naming the
// field.
int countField(QByteArrayView text, const char* what)
{
    bool ok = false;
    const int value = QByteArray(text.data(), text.size()).toInt(&ok, 10);
    const bool decimal = !text.isEmpty() && std::all_of(text.begin() + (text[0] == '-' || text[0] == '+'), text.end(),
                                                        [](char c) { return c >= '0' && c <= '9'; });
    if (!ok || !decimal)
        throw RecordFileConversionError(std::string("'") + std::string(text.data(), text.size()) + "' no es un número entero válido (" + what + ")");
    return value;
}

} // namespace

QString decodeWindows1252(QByteArrayView bytes)
{
    // One decoder per thread, reused on every call; Windows-1252 has one byte per character, so
    // nothing carries over from one field to the next.
    thread_local QStringDecoder decoder("windows-1252");
    return decoder.decode(bytes);
}

void RecordFile::open(const QString& path)
{
    // Closing first unmaps and releases any file opened before.
    close();
    file_.setFileName(path);
    if (!file_.open(QIODevice::ReadOnly))
        throw RecordFileIoError("no se puede abrir " + path.toStdString() + ": " + file_.errorString().toStdString());
    size_ = file_.size();
    // Mapped when the system allows it: the search then touches only the keys.
    if (size_ > 0)
        mapped_ = file_.map(0, size_);
    // An empty file is left unmapped, and this read then throws because record 0 lies past the
    // end.
    const QByteArrayView counts = recordBytes(0);
    recordCount_ = countField(field(counts, 0), "número de registros");
    // Only checked: field 1 of record 0 must be a valid integer too, but its value is not kept.
    countField(field(counts, 1), "campo 1 del registro de conteo");
}

void RecordFile::close()
{
    if (mapped_)
        file_.unmap(const_cast<uchar*>(mapped_));
    mapped_ = nullptr;
    file_.close();
    size_ = 0;
    recordCount_ = 0;
}

QByteArrayView RecordFile::recordBytes(int n)
{
    if (!file_.isOpen())
        throw RecordFileIoError("archivo de registros no abierto");
    // The offset is computed in 64 bits so a large n cannot overflow int before the bounds check.
    const qint64 offset = qint64(n) * kRecordSize;
    if (n < 0 || offset + kRecordSize > size_)
        throw RecordFileIoError("lectura más allá del final de " + file_.fileName().toStdString() + " (registro " +
                                std::to_string(n) + ")");
    if (mapped_)
        return QByteArrayView(mapped_ + offset, kRecordSize);
    // Unmapped, every call reuses buffer_, so the view returned stays valid only until the next
    // read.
    buffer_.resize(kRecordSize);
    if (!file_.seek(offset) || file_.read(buffer_.data(), kRecordSize) != kRecordSize)
        throw RecordFileIoError("no se puede leer " + file_.fileName().toStdString() + ": " +
                                file_.errorString().toStdString());
    return buffer_;
}

QByteArrayView RecordFile::keyOf(int n)
{
    return field(recordBytes(n), 0);
}

Record RecordFile::read(int n)
{
    const QByteArrayView bytes = recordBytes(n);
    Record record;
    for (int k = 0; k < kRecordFieldCount; ++k)
        record.fields[k] = decodeWindows1252(field(bytes, k));
    return record;
}

std::optional<int> RecordFile::FindMunicipalityRecord(const QString& code)
{
    // An empty code would be found in every key and show the first municipality's data.
    if (code.isEmpty())
        return std::nullopt;
    QStringEncoder encoder("windows-1252");
    const QByteArray wanted = encoder.encode(code);
    if (encoder.hasError())
        return std::nullopt; // no Windows-1252 key can hold it
    // Records 0 and 1 are skipped; the first key that contains the encoded code anywhere in it
    // wins, not only an exact match.
    for (int n = 2; n < recordCount_; ++n)
        if (keyOf(n).contains(wanted))
            return n;
    return std::nullopt;
}

std::vector<ItemRecord> RecordFile::ReadItemRecords(int m)
{
    std::vector<ItemRecord> items;
    // Items are the records after m, at most kMaxItemRecords of them, stopping early at the end of
    // the file or at the next key that holds kBlockStart.
    for (int i = 1; i <= kMaxItemRecords; ++i) {
        const int r = m + i;
        if (r >= recordCount_)
            break;
        const QByteArrayView key = keyOf(r);
        if (key.contains(QByteArrayView(kBlockStart)))
            break;
        items.push_back({read(r), !key.contains(QByteArrayView(kSubItemMark))});
    }
    return items;
}
