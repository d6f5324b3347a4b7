#include "coverage.h"
#include "record_files.h"

namespace sample_data {

namespace {

const QStringList titles = {"CLAVE DEL MUNICIPIO", "Entidad", "Dirección", "Teléfono", "Correo electrónico",
                            "Página web"};

// Telephone area codes by department; the numbers after them start with 000, which no
// Bolivian line has, so no real office can be reached by mistake.
QString areaCode(const QString& department)
{
    if (department == "La Paz" || department == "Oruro" || department == "Potosi")
        return "2";
    if (department == "Santa Cruz" || department == "Beni" || department == "Pando")
        return "3";
    return "4";
}

} // namespace

RecordFileWriter contactsFile(const std::vector<MunicipalityData>& data)
{
    RecordFileWriter file(titles);
    for (const MunicipalityData& d : data) {
        const Municipality& m = *d.municipality;
        if (!isListed(m, RecordFileId::Alcaldes))
            continue;
        file.addMunicipality({municipalityKey(m), "Alcaldía de " + m.name, "Plaza principal s/n",
                              "(+591) " + areaCode(m.department) + " 000 " + m.code.right(4),
                              "alcaldia." + m.code + "@example.org", "https://example.org/municipios/" + m.code});
    }
    return file;
}

} // namespace sample_data
