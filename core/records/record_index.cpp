/*
 * Builds, in one pass over a record file's keys, a map from every six-digit code to the first
 * record whose key holds it, and answers municipality searches from that map. RecordIndexCache
 * keeps one index per file path and reuses it while the file's stamp and record count match. It
 * sends codes that isSafeMunicipalityCode rejects straight to RecordFile::FindMunicipalityRecord.
 * sharedRecordIndexes hands out one cache for the whole process.
 */
#include "core/records/record_index.h"

#include "core/records/municipality_code.h"


namespace {

constexpr int kCodeLength = 6;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int codeNumber(QByteArrayView digits)
{
    int number = 0;
    // Only digits reach here, and leading zeros vanish: "012345" gives 12345, as code.toInt() in
    // find does.
    for (char c : digits)
        number = number * 10 + (c - '0');
    return number;
}

} // namespace

RecordIndex::RecordIndex(RecordFile& file)
{
    try {
        file.visitKeys([this](int n, QByteArrayView key) {
            // Every run of six digits, overlapping ones included: a key holds each of them.
            int run = 0;
            for (qsizetype i = 0; i < key.size(); ++i) {
                // run counts the digits ending at i. In "1234567" it reaches 6 at the '6', giving
                // 123456, and 7 at the '7', giving 234567.
                run = isDigit(key[i]) ? run + 1 : 0;
                if (run < kCodeLength)
                    continue;
                const int code = codeNumber(key.sliced(i + 1 - kCodeLength, kCodeLength));
                // visitKeys goes in ascending record order, so keeping the first entry matches
                // FindMunicipalityRecord's first match.
                if (!first_.contains(code))
                    first_.insert(code, n);
            }
            return true;
        });
    } catch (const RecordFileIoError& error) {
        // Codes seen before the file ended stay usable; the error comes back only from a find that
        // misses.
        endError_ = error.what();
    }
}

std::optional<int> RecordIndex::find(const QString& code) const
{
    const auto found = first_.constFind(code.toInt());
    if (found != first_.constEnd())
        return *found;
    if (endError_)
        throw RecordFileIoError(*endError_);
    return std::nullopt;
}

std::optional<int> RecordIndexCache::findMunicipalityRecord(RecordFile& file, const QString& code)
{
    // Codes the index cannot answer fall back to the file's own search.
    if (!isSafeMunicipalityCode(code))
        return file.FindMunicipalityRecord(code);
    const Stamp stamp{fileStamp(file.path()), file.recordCount()};
    // A new path gets an empty entry, whose null index forces a build below.
    Entry& entry = entries_[file.path()];
    if (entry.index && entry.stamp == stamp) {
        const std::optional<int> found = entry.index->find(code);
        // A file rewritten within the times' resolution keeps its stamp: a hit is checked.
        if (!found || file.keyHolds(*found, code.toLatin1()))
            return found;
    }
    // A missing or stale index is replaced by a fresh pass over the file.
    entry = {stamp, std::make_shared<const RecordIndex>(file)};
    return entry.index->find(code);
}

RecordIndexCache& sharedRecordIndexes()
{
    static RecordIndexCache cache;
    return cache;
}
