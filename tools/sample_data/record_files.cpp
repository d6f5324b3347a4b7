/*
 * Runs each record-file builder over the same municipality data and saves its file under basesDir.
 * It reports each file name with the keys of the municipalities that file took, in table order.
 * Files are written one after another, so a failing save throws and leaves the earlier files on
 * disk.
 */
#include "record_files.h"

#include <QDir>

namespace sample_data {

QString municipalityKey(const Municipality& m)
{
    // Code and name are joined as they stand, each after one space.
    return "MUNICIPIO " + m.code + " " + m.name;
}

std::vector<WrittenRecordFile> writeRecordFiles(const QString& basesDir, const std::vector<MunicipalityData>& data)
{
    using Builder = RecordFileWriter (*)(const std::vector<MunicipalityData>&);
    const std::pair<const char*, Builder> files[] = {
        {"agricola.verid", agriculturalFile}, {"ganado.verid", herdFile},
        {"carne.verid", meatFile}, {"leche.verid", milkFile},
        {"huevo.verid", eggFile}, {"cuero.verid", leatherFile},
        {"fibra.verid", fibreFile}, {"ejecucion.verid", budgetFile},
        {"eventos.verid", eventsFile}, {"emergencia.verid", decreesFile},
        {"indicadoresriesgo.verid", indicatorsFile}, {"alcaldes.verid", contactsFile},
    };
    const QDir dir(basesDir);
    std::vector<WrittenRecordFile> written;
    for (const auto& [name, build] : files) {
        const RecordFileWriter file = build(data);
        file.save(dir.filePath(name));
        written.push_back({name, file.municipalityKeys()});
    }
    return written;
}

} // namespace sample_data
