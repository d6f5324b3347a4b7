/*
 * Reads a file of fixed-size records, each made of fixed-size fields whose first byte is the
 * length of their Windows-1252 text. Record 0 holds the record count; open reads it, and every
 * scan stops at it. All reads go through buffer_, which each readRecords call overwrites, so a
 * view from recordBytes or given to a visitor lasts only until the next read. After a
 * municipality's record, its items run until the next key holding the block-start text; items
 * whose key lacks the sub-item mark are categories.
 */
#include "core/records/record_file.h"

#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace {

const char kBlockStart[] = "MUNICIPIO";
const char kSubItemMark[] = "- ";

} // namespace

QByteArrayView recordFieldBytes(QByteArrayView record, int k)
{
    // The caller must pass a whole record and k from 0 to kRecordFieldCount - 1, since sliced does
    // not check bounds.
    const QByteArrayView slot = record.sliced(k * kRecordFieldSize, kRecordFieldSize);
    // A length beyond the field's 128 bytes never reads past the field.
    const int length = std::min<int>(quint8(slot[0]), kRecordFieldSize - 1);
    return slot.sliced(1, length);
}

namespace {

QByteArrayView field(QByteArrayView record, int k)
{
    return recordFieldBytes(record, k);
}

int countField(QByteArrayView text, const char* what)
{
    bool ok = false;
    const int value = QByteArray(text.data(), text.size()).toInt(&ok, 10);
    // Besides toInt's own check, every character after an optional sign must be a decimal digit,
    // so an empty field or one holding spaces is rejected.
    const bool decimal = !text.isEmpty() && std::all_of(text.begin() + (text[0] == '-' || text[0] == '+'), text.end(),
                                                        [](char c) { return c >= '0' && c <= '9'; });
    if (!ok || !decimal)
        throw RecordFileConversionError(std::string("'") + std::string(text.data(), text.size()) + "' no es un número entero válido (" + what + ")");
    return value;
}

Record decodeRecord(QByteArrayView bytes)
{
    Record record;
    for (int k = 0; k < kRecordFieldCount; ++k)
        record.fields[k] = decodeWindows1252(field(bytes, k));
    return record;
}

} // namespace

QString decodeWindows1252(QByteArrayView bytes)
{
    // The decoder is built once per thread, so threads never share its state.
    thread_local QStringDecoder decoder("windows-1252");
    return decoder.decode(bytes);
}

void RecordFile::open(const QString& path)
{
    close();
    file_.setFileName(path);
    // Unbuffered: every read goes straight into buffer_, which holds whole records.
    if (!file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw RecordFileIoError("no se puede abrir " + path.toStdString() + ": " + file_.errorString().toStdString());
    // Reading record 0 works before recordCount_ is set, because readRecords only requires the
    // file to be open.
    const QByteArrayView counts = recordBytes(0);
    recordCount_ = countField(field(counts, 0), "número de registros");
    // Field 1 is only validated; its value is not kept.
    countField(field(counts, 1), "campo 1 del registro de conteo");
}

void RecordFile::close()
{
    file_.close();
    recordCount_ = 0;
}

int RecordFile::readRecords(int n, int count)
{
    if (!file_.isOpen())
        throw RecordFileIoError("archivo de registros no abierto");
    if (n < 0)
        throwMissingRecord(n);
    // The size is computed in qint64 so that count times the record size cannot overflow an int.
    const qint64 wanted = qint64(count) * kRecordSize;
    // The buffer is sized for the full request even when fewer records remain; only the first got
    // bytes are fresh.
    buffer_.resize(wanted);
    if (!file_.seek(qint64(n) * kRecordSize))
        return 0; // beyond the end
    qint64 got = 0;
    // read may return fewer bytes than asked for, so the loop continues until the request is met,
    // the end of the file returns 0, or an error throws.
    while (got < wanted) {
        const qint64 read = file_.read(buffer_.data() + got, wanted - got);
        if (read < 0)
            throw RecordFileIoError("no se puede leer " + file_.fileName().toStdString() + ": " +
                                    file_.errorString().toStdString());
        if (read == 0)
            break;
        got += read;
    }
    // A trailing partial record is not counted: two and a half records' worth of bytes reports 2.
    return int(got / kRecordSize);
}

void RecordFile::throwMissingRecord(int n) const
{
    throw RecordFileIoError("lectura más allá del final de " + file_.fileName().toStdString() + " (registro " +
                            std::to_string(n) + ")");
}

QByteArrayView RecordFile::recordBytes(int n)
{
    if (readRecords(n, 1) < 1)
        throwMissingRecord(n);
    // The view points into buffer_ and is overwritten by the next read.
    return QByteArrayView(buffer_).first(kRecordSize);
}

Record RecordFile::read(int n)
{
    return decodeRecord(recordBytes(n));
}

std::optional<int> RecordFile::FindMunicipalityRecord(const QString& code)
{
    // An empty code would be found in every key and show the first municipality's data.
    if (code.isEmpty())
        return std::nullopt;
    QStringEncoder encoder("windows-1252");
    // The code is encoded the way the keys are stored, so the byte search can match them.
    const QByteArray wanted = encoder.encode(code);
    if (encoder.hasError())
        return std::nullopt; // no Windows-1252 key can hold it
    std::optional<int> found;
    visitKeys([&](int n, QByteArrayView key) {
        // This is a substring match. The first record whose key contains the code's bytes anywhere
        // wins, and returning false then stops the scan.
        if (key.contains(wanted))
            found = n;
        return !found;
    });
    return found;
}

void RecordFile::visitKeys(const std::function<bool(int n, QByteArrayView key)>& visit)
{
    // The scan starts at record 2, so records 0 and 1 are never matched.
    visitRecords(2, [&](int n, QByteArrayView record) { return visit(n, field(record, 0)); });
}

void RecordFile::visitRecords(int n, const std::function<bool(int n, QByteArrayView record)>& visit)
{
    // Records are read a few dozen at a time: one read for many records, in a buffer that stays in cache.
    constexpr int kRecordsPerRead = 32;
    n = std::max(n, 0);
    while (n < recordCount_) {
        // Each read asks for at most 32 records and never goes past recordCount_. For example,
        // with 70 records and a start at 2, the reads are 32, 32 and 4.
        const int asked = std::min(kRecordsPerRead, recordCount_ - n);
        const int got = readRecords(n, asked);
        const QByteArrayView records(buffer_);
        for (int i = 0; i < got; ++i)
            if (!visit(n + i, records.sliced(i * kRecordSize, kRecordSize)))
                return;
        // Fewer records than asked means the file is shorter than its count, which throws. The
        // records before the gap have already been visited.
        if (got < asked)
            throwMissingRecord(n + got);
        n += got;
    }
}

void RecordFile::visitItemRecords(const QList<int>& municipalityRecords,
                                  const std::function<void(int m, QByteArrayView record, bool category)>& visit)
{
    if (municipalityRecords.isEmpty())
        return;
    // The scan starts at the lowest listed municipality record, and the highest one decides where
    // it stops.
    const auto bounds = std::minmax_element(municipalityRecords.begin(), municipalityRecords.end());
    const int last = *bounds.second;
    const QSet<int> starts(municipalityRecords.begin(), municipalityRecords.end());
    int owner = -1;
    visitRecords(*bounds.first, [&](int n, QByteArrayView record) {
        // A listed record becomes the owner of the records that follow it, but is not passed to
        // visit itself.
        if (starts.contains(n)) {
            owner = n;
            return true;
        }
        const QByteArrayView key = field(record, 0);
        if (key.contains(QByteArrayView(kBlockStart))) {
            owner = -1;
            // An unlisted block start ends the current owner's run. Once the scan is past the last
            // listed record, it stops at the next block start.
            return n < last;
        }
        if (owner >= 0)
            visit(owner, record, !key.contains(QByteArrayView(kSubItemMark)));
        return true;
    });
}

bool RecordFile::keyHolds(int n, QByteArrayView bytes)
{
    // Returns false instead of throwing for a negative or missing record, and reads only that one
    // record into buffer_.
    if (n < 0 || readRecords(n, 1) < 1)
        return false;
    return field(QByteArrayView(buffer_).first(kRecordSize), 0).contains(bytes);
}

std::vector<ItemRecord> RecordFile::ReadItemRecords(int m)
{
    std::vector<ItemRecord> items;
    // Reads one record at a time until a block start or recordCount_; a missing record throws
    // through recordBytes.
    for (int r = m + 1; r < recordCount_; ++r) {
        const QByteArrayView bytes = recordBytes(r);
        const QByteArrayView key = field(bytes, 0);
        if (key.contains(QByteArrayView(kBlockStart)))
            break;
        // Each record is decoded into strings before the next recordBytes call overwrites buffer_.
        items.push_back({decodeRecord(bytes), !key.contains(QByteArrayView(kSubItemMark))});
    }
    return items;
}
