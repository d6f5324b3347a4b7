/*
 * Reads the selector's municipality list from a CSV and provides the department numbering and
 * display spelling used elsewhere. readMunicipalities fills each record's name, department,
 * province and seat from text columns, rejects unknown departments and derives the zone. It leaves
 * code, shape and areaKm2 at their defaults for later steps to fill.
 */
#include "municipality.h"

#include "zones.h"

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <QStringList>

#include <memory>
#include <stdexcept>

namespace sample_data {

namespace {

// Department numbers of the statistics institute, in the spelling of the map's classes.
const QStringList departmentsInCodeOrder = {
    "Chuquisaca", "La Paz", "Cochabamba", "Oruro", "Potosi", "Tarija", "Santa Cruz", "Beni", "Pando",
};

double toNumber(const char* text, const char* what)
{
    bool ok = false;
    const double value = QString::fromUtf8(text).toDouble(&ok);
    if (!ok)
        throw std::runtime_error(std::string("municipios.csv: bad ") + what + ": " + text);
    return value;
}

} // namespace

// Returns the position in the list plus one, so "Chuquisaca" gives 1 and "Pando" gives 9. Any
// other spelling, including the accented form, throws.
int departmentNumber(const QString& department)
{
    const int i = departmentsInCodeOrder.indexOf(department);
    if (i < 0)
        throw std::runtime_error("unknown department: " + department.toStdString());
    return i + 1;
}

// The inverse of the department spelling used by the classes: only the unaccented department
// regains its accent.
QString departmentDisplayName(const QString& department)
{
    return department == "Potosi" ? QString("Potosí") : department;
}

std::vector<Municipality> readMunicipalities(const QString& csvPath)
{
    // Columns stay text, so lat and lon go through toNumber and a malformed value is reported
    // instead of being read as zero.
    const char* const openOptions[] = {"AUTODETECT_TYPE=NO", nullptr};
    std::unique_ptr<GDALDataset> csv(GDALDataset::Open(csvPath.toUtf8().constData(), GDAL_OF_VECTOR | GDAL_OF_READONLY,
                                                       nullptr, openOptions, nullptr));
    if (!csv)
        throw std::runtime_error("cannot open " + csvPath.toStdString());
    OGRLayer* layer = csv->GetLayer(0);

    std::vector<Municipality> municipalities;
    for (const auto& feature : *layer) {
        Municipality m;
        // The index equals the row's position in the file and in the returned vector.
        m.index = static_cast<int>(municipalities.size());
        m.name = QString::fromUtf8(feature->GetFieldAsString("name"));
        m.department = QString::fromUtf8(feature->GetFieldAsString("department"));
        m.province = QString::fromUtf8(feature->GetFieldAsString("province"));
        m.seatLat = toNumber(feature->GetFieldAsString("lat"), "lat");
        m.seatLon = toNumber(feature->GetFieldAsString("lon"), "lon");
        departmentNumber(m.department); // fails early on a misspelt department
        // zoneOf is called only after the department has been validated and the seat coordinates
        // are set.
        m.zone = zoneOf(m);
        municipalities.push_back(std::move(m));
    }
    return municipalities;
}

} // namespace sample_data
