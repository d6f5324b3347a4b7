#pragma once

#include "geodata.h"
#include "municipality.h"

#include <QString>

#include <vector>

namespace sample_data {

// A municipal unit of the boundary source, with its statistics institute code.
struct MunicipalUnit {
    QString code;
    QString department; // spelled as the map's department classes ("Potosi")
    QString name;
    OGRGeometryUniquePtr shape;
};

std::vector<MunicipalUnit> readMunicipalUnits(const QString& geojsonPath);

// Gives each municipality of the selector its unit's code and polygon. Names are matched within
// the department, ignoring case and accents, then through `namesCsv` (selector_name,
// source_code, source_name) where the spellings differ; the units of `absorbedCsv`
// (source_code, source_name, selector_name), newer than the selector's list, join the
// municipality they were carved from. Every unit must end up in exactly one municipality.
void assignUnits(std::vector<Municipality>& municipalities, const std::vector<MunicipalUnit>& units,
                 const QString& namesCsv, const QString& absorbedCsv);

} // namespace sample_data
