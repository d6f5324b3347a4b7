#pragma once

#include "municipality.h"
#include "profile.h"
#include "record_file_writer.h"

#include <QString>

#include <vector>

namespace sample_data {

struct MunicipalityData {
    const Municipality* municipality;
    Profile profile;
};

struct WrittenRecordFile {
    QString name;
    QStringList municipalityKeys;
};

// Writes the twelve record data files into `basesDir`.
std::vector<WrittenRecordFile> writeRecordFiles(const QString& basesDir, const std::vector<MunicipalityData>& data);

// One builder per table family; each leaves out the municipalities it has nothing for.
RecordFileWriter agriculturalFile(const std::vector<MunicipalityData>& data);
RecordFileWriter herdFile(const std::vector<MunicipalityData>& data);
RecordFileWriter meatFile(const std::vector<MunicipalityData>& data);
RecordFileWriter milkFile(const std::vector<MunicipalityData>& data);
RecordFileWriter eggFile(const std::vector<MunicipalityData>& data);
RecordFileWriter leatherFile(const std::vector<MunicipalityData>& data);
RecordFileWriter fibreFile(const std::vector<MunicipalityData>& data);
RecordFileWriter budgetFile(const std::vector<MunicipalityData>& data);
RecordFileWriter eventsFile(const std::vector<MunicipalityData>& data);
RecordFileWriter decreesFile(const std::vector<MunicipalityData>& data);
RecordFileWriter indicatorsFile(const std::vector<MunicipalityData>& data);
RecordFileWriter contactsFile(const std::vector<MunicipalityData>& data);

// The key of a municipality record: holds the code and, for the item files, the word that ends
// the item records of the block before.
QString municipalityKey(const Municipality& m);

// Numbers as the sheet reads them: a point before the decimals, no thousands separator.
inline QString wholeNumber(long long n) { return QString::number(n); }
inline QString twoDecimals(double v) { return QString::number(v, 'f', 2); }

} // namespace sample_data
