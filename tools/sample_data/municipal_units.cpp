/*
 * Loads municipal boundary units from a GeoJSON source and gives each of the selector's
 * municipalities the code and polygon of its unit. readMunicipalUnits copies every feature into a
 * MunicipalUnit, with the department respelled to the map's classes. assignUnits then matches each
 * municipality to one unit: the spelling table comes first, and a folded name unique within its
 * department is the fallback. After that it merges each unit of the absorbed table into its host's
 * polygon. One owner map, shared by both passes, lets each unit be taken at most once and only
 * inside its own department. A last pass throws if any unit is left without an owner.
 */
#include "municipal_units.h"

#include "core/text/text_folding.h"

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <QHash>

#include <memory>
#include <stdexcept>

namespace sample_data {

namespace {

// Only the one accented department name is respelled. Every other name passes through unchanged,
// so unit departments compare equal to Municipality::department.
QString mapSpelling(const QString& department)
{
    return department == QString("Potosí") ? QString("Potosi") : department;
}

std::unique_ptr<GDALDataset> openCsv(const QString& path)
{
    // With type detection off, every column is read as text, so codes are compared as the exact
    // characters of the file and never as parsed numbers.
    const char* const openOptions[] = {"AUTODETECT_TYPE=NO", nullptr};
    std::unique_ptr<GDALDataset> csv(GDALDataset::Open(path.toUtf8().constData(), GDAL_OF_VECTOR | GDAL_OF_READONLY,
                                                       nullptr, openOptions, nullptr));
    if (!csv)
        throw std::runtime_error("cannot open " + path.toStdString());
    return csv;
}

// Rows of a table that name a source unit by code and by name; the name guards the code.
struct UnitRow {
    QString code, sourceName, selectorName;
};

// Reads every row of a source_code, source_name, selector_name table. It throws at the first row
// whose code is unknown or whose name differs from that unit's name, so a mistyped code cannot
// quietly attach the wrong polygon. On return, every row's code is a key of byCode.
std::vector<UnitRow> readUnitRows(const QString& path, const QHash<QString, const MunicipalUnit*>& byCode)
{
    std::vector<UnitRow> rows;
    const auto csv = openCsv(path);
    for (const auto& f : *csv->GetLayer(0)) {
        UnitRow row{QString::fromUtf8(f->GetFieldAsString("source_code")),
                    QString::fromUtf8(f->GetFieldAsString("source_name")),
                    QString::fromUtf8(f->GetFieldAsString("selector_name"))};
        // QHash::value yields nullptr for an absent code, which the check below turns into an
        // error.
        const MunicipalUnit* unit = byCode.value(row.code);
        if (!unit || unit->name != row.sourceName)
            throw std::runtime_error(path.toStdString() + ": no unit " + row.code.toStdString() + " " +
                                     row.sourceName.toStdString());
        rows.push_back(row);
    }
    return rows;
}

} // namespace

// Turns each feature of the first layer into a unit. The geometry is cloned because the feature
// owns its geometry and the dataset is closed when this function returns.
std::vector<MunicipalUnit> readMunicipalUnits(const QString& geojsonPath)
{
    std::unique_ptr<GDALDataset> dataset(
        GDALDataset::Open(geojsonPath.toUtf8().constData(), GDAL_OF_VECTOR | GDAL_OF_READONLY));
    if (!dataset)
        throw std::runtime_error("cannot open " + geojsonPath.toStdString());
    std::vector<MunicipalUnit> units;
    for (const auto& f : *dataset->GetLayer(0)) {
        // A unit without geometry throws here, since assignUnits and later steps dereference shape
        // without checking.
        if (!f->GetGeometryRef())
            throw std::runtime_error("unit without geometry in " + geojsonPath.toStdString());
        units.push_back({QString::fromUtf8(f->GetFieldAsString("codigo_ine")),
                         mapSpelling(QString::fromUtf8(f->GetFieldAsString("nombre_dep"))),
                         QString::fromUtf8(f->GetFieldAsString("nombre_mun")),
                         OGRGeometryUniquePtr(f->GetGeometryRef()->clone())});
    }
    return units;
}

void assignUnits(std::vector<Municipality>& municipalities, const std::vector<MunicipalUnit>& units,
                 const QString& namesCsv, const QString& absorbedCsv)
{
    // A plain-name key joins the department and the folded name, as in "La Paz/" plus the folded
    // name. Insert keeps only the last unit for a repeated key, so plainNameCount records how many
    // units share it.
    QHash<QString, const MunicipalUnit*> byCode;
    QHash<QString, const MunicipalUnit*> byPlainName; // key: department and plain name
    QHash<QString, int> plainNameCount;
    for (const MunicipalUnit& u : units) {
        byCode.insert(u.code, &u);
        const QString key = u.department + "/" + foldForSearch(u.name);
        byPlainName.insert(key, &u);
        ++plainNameCount[key];
    }
    QHash<QString, Municipality*> byName;
    for (Municipality& m : municipalities)
        byName.insert(m.name, &m);

    // Every value here is non-null, because readUnitRows has already rejected codes missing from
    // byCode.
    QHash<QString, const MunicipalUnit*> spelled; // selector name to its unit
    for (const UnitRow& row : readUnitRows(namesCsv, byCode))
        spelled.insert(row.selectorName, byCode.value(row.code));

    QHash<QString, QString> owner; // unit code to the selector name that holds it
    // Records which municipality holds a unit. A unit reached twice, for example matched by name
    // and listed again as absorbed, throws, and so does a unit from another department.
    auto take = [&](const MunicipalUnit& unit, Municipality& m) {
        if (owner.contains(unit.code))
            throw std::runtime_error("unit " + unit.code.toStdString() + " matched twice");
        if (unit.department != m.department)
            throw std::runtime_error("unit " + unit.code.toStdString() + " lies outside the department of " +
                                     m.name.toStdString());
        owner.insert(unit.code, m.name);
    };
    // The spelling table wins over the folded name. When two units of a department fold to the
    // same key, the count is 2 and no unit is chosen, so such a municipality must appear in
    // namesCsv or the loop throws.
    for (Municipality& m : municipalities) {
        const MunicipalUnit* unit = spelled.value(m.name);
        if (!unit) {
            const QString key = m.department + "/" + foldForSearch(m.name);
            if (plainNameCount.value(key) == 1)
                unit = byPlainName.value(key);
        }
        if (!unit)
            throw std::runtime_error("no boundary for " + m.name.toStdString());
        take(*unit, m);
        m.code = unit->code;
        // Each municipality gets its own copy of the polygon, independent of the units vector.
        m.shape.reset(unit->shape->clone());
    }
    // This pass must follow the first loop, because it unions into the host's shape that the first
    // loop has just set.
    for (const UnitRow& row : readUnitRows(absorbedCsv, byCode)) {
        Municipality* host = byName.value(row.selectorName);
        if (!host)
            throw std::runtime_error(absorbedCsv.toStdString() + ": unknown municipality " +
                                     row.selectorName.toStdString());
        // Non-null, because readUnitRows rejects codes absent from byCode.
        const MunicipalUnit& unit = *byCode.value(row.code);
        take(unit, *host);
        OGRGeometryUniquePtr joined(host->shape->Union(unit.shape.get()));
        // The host's polygon becomes polygonsOnly of the union of its old shape and the absorbed
        // unit.
        host->shape = polygonsOnly(*joined);
    }
    // Enforces that every unit ended in exactly one municipality; the take lambda has already
    // ruled out a second owner.
    for (const MunicipalUnit& u : units)
        if (!owner.contains(u.code))
            throw std::runtime_error("unit " + u.code.toStdString() + " " + u.name.toStdString() +
                                     " belongs to no municipality");
}

} // namespace sample_data
