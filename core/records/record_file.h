#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

// Record data files: a plain sequence of 2580-byte records, each twenty
// fields of one length byte and 128 bytes of Windows-1252 text. Record 0
// gives the record count, record 1 the titles, the rest the municipalities'
// blocks: a municipality record, in some files followed by its items.
inline constexpr int kRecordFieldCount = 20;
inline constexpr int kRecordFieldSize = 129;
inline constexpr int kRecordSize = kRecordFieldCount * kRecordFieldSize; // 2580

// An unreadable file, or a record read beyond the end of the file.
class RecordFileIoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A count-record field that is not a decimal integer.
class RecordFileConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Record {
    std::array<QString, kRecordFieldCount> fields;
    const QString& operator[](int field) const { return fields.at(field); }
};

struct ItemRecord {
    Record record;
    bool category = false; // a category row; a sub-item row otherwise
};

class RecordFile {
public:
    RecordFile() = default;
    explicit RecordFile(const QString& path) { open(path); }
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;
    ~RecordFile() { close(); }

    // Opens the file and reads the count record. Throws RecordFileIoError or
    // RecordFileConversionError.
    void open(const QString& path);
    void close();

    int recordCount() const { return recordCount_; }
    QString path() const { return file_.fileName(); }
    // The twenty field texts of record n; throws RecordFileIoError when the
    // file holds no whole record n.
    Record read(int n);
    // The first record from record 2 on, below the record count, whose key
    // holds the code, byte for byte, anywhere in it.
    std::optional<int> FindMunicipalityRecord(const QString& code);
    // Visits the keys of records 2 to the record count in order, as raw Windows-1252 bytes, until
    // visit returns false. Throws RecordFileIoError when the file ends before the record count.
    void visitKeys(const std::function<bool(int n, QByteArrayView key)>& visit);
    // Visits records from n on, up to the record count, as raw bytes, until visit returns false.
    // Throws RecordFileIoError when the file ends before the record count.
    void visitRecords(int n, const std::function<bool(int n, QByteArrayView record)>& visit);
    // Visits the item records after each of the municipality records, as ReadItemRecords lists
    // them, raw, in one pass from the first of them to the end of the last one's block.
    void visitItemRecords(const QList<int>& municipalityRecords,
                          const std::function<void(int m, QByteArrayView record, bool category)>& visit);
    // Whether record n's key holds the bytes; false for a record the file does not hold.
    bool keyHolds(int n, QByteArrayView bytes);
    // The item records after municipality record m, up to the next record
    // whose key holds "MUNICIPIO" or the record count.
    std::vector<ItemRecord> ReadItemRecords(int m);

private:
    // Reads up to `count` whole records from record n on into buffer_; returns how many the
    // file holds. The file is read, never mapped: another program may cut it short at any
    // time, and a read then merely comes back short.
    int readRecords(int n, int count);
    QByteArrayView recordBytes(int n);
    [[noreturn]] void throwMissingRecord(int n) const;

    QFile file_;
    QByteArray buffer_;
    int recordCount_ = 0;
};

// Field k of a record's raw bytes, as stored.
QByteArrayView recordFieldBytes(QByteArrayView record, int k);

// Windows-1252 text as Unicode, every byte value included.
QString decodeWindows1252(QByteArrayView bytes);
