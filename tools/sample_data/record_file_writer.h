#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace sample_data {

// Writes the program's record data files: fixed records of twenty length-prefixed
// Windows-1252 fields. Record 0 counts the records, record 1 holds the titles, and each
// municipality's block follows: its municipality record, then its item records.
class RecordFileWriter {
public:
    static constexpr int FieldCount = 20;
    static constexpr int FieldTextSize = 128;
    static constexpr int FieldSize = FieldTextSize + 1;
    static constexpr int RecordSize = FieldCount * FieldSize; // 2580

    explicit RecordFileWriter(const QStringList& titles);

    void addMunicipality(const QStringList& fields);
    void addItem(const QStringList& fields);

    int municipalityCount() const { return static_cast<int>(keys_.size()); }
    const QStringList& municipalityKeys() const { return keys_; }
    int recordCount() const { return static_cast<int>(records_.size()) + 2; }

    // Record 0 gives the record count and, in its second field, the number of municipality blocks.
    QByteArray bytes() const;
    void save(const QString& path) const;

private:
    static QByteArray encodeRecord(const QStringList& fields);

    QByteArray titles_;
    std::vector<QByteArray> records_;
    QStringList keys_;
};

} // namespace sample_data
