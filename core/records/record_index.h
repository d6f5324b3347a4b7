#pragma once

#include "core/records/file_stamp.h"
#include "core/records/record_file.h"

#include <QHash>
#include <QString>

#include <memory>
#include <optional>
#include <string>

// Where each six-digit code first stands in the keys of a record file: the answer of
// RecordFile::FindMunicipalityRecord for every municipality at once, from one pass over the file.
class RecordIndex {
public:
    explicit RecordIndex(RecordFile& file);

    // As FindMunicipalityRecord(code) for a six-digit code: the first record whose key holds it,
    // or nothing; when the file ended before its record count and the code was not found before
    // the end, the same RecordFileIoError.
    std::optional<int> find(const QString& code) const;
    int size() const { return int(first_.size()); }

private:
    QHash<int, int> first_; // the code as a number -> the record
    std::optional<std::string> endError_; // why the pass stopped short, if it did
};

// The indexes of the record files read so far, each kept while its file's size, times and
// record count stay the same; a changed file is indexed again on its next search.
class RecordIndexCache {
public:
    // FindMunicipalityRecord's answer; six-digit codes are looked up in the file's index.
    std::optional<int> findMunicipalityRecord(RecordFile& file, const QString& code);
    // Forgets every index, as a program that has read nothing yet.
    void clear() { entries_.clear(); }

private:
    struct Stamp {
        FileStamp file;
        int recordCount = 0;
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };
    struct Entry {
        Stamp stamp;
        std::shared_ptr<const RecordIndex> index;
    };
    QHash<QString, Entry> entries_;
};

// The cache the panel loader searches through.
RecordIndexCache& sharedRecordIndexes();
