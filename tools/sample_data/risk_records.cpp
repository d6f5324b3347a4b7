/*
 * Builds the three risk record files from each municipality's profile: hazard event counts,
 * emergency decrees and risk indicators. Each builder takes only the municipalities isListed
 * admits for its file, and writes one municipality record for each with no item records. The
 * invented values come from a Random made per municipality from a file tag and its code. The order
 * of the r calls decides which draw feeds which field, so reordering them changes every later
 * value.
 */
#include "coverage.h"
#include "random.h"
#include "record_files.h"

#include <algorithm>
#include <cmath>

namespace sample_data {

namespace {

// Lines 1-5 count each hazard, line 6 is their total (the program shows it in bold).
const QStringList eventTitles = {"CLAVE DEL MUNICIPIO", "Sequías", "Heladas", "Granizadas", "Inundaciones",
                                 "Deslizamientos y riadas", "TOTAL DE EVENTOS"};

// Key, five yearly decrees, then three summary lines: nine fields, as decreesFile pushes them.
const QStringList decreeTitles = {"CLAVE DEL MUNICIPIO", "Decreto de emergencia 2006", "Decreto de emergencia 2007",
                                  "Decreto de emergencia 2008", "Decreto de emergencia 2009",
                                  "Decreto de emergencia 2010", "Total de decretos", "Familias afectadas (estimado)",
                                  "Evento principal"};

// Lines 1-6 are percentages, 7-15 ratios and indices, 16-17 whole counts, 18 an amount in
// bolivianos and 19 a text: the number formats the table gives each line.
const QStringList indicatorTitles = {
    "CLAVE DEL MUNICIPIO",
    "Población en situación de pobreza", "Hogares sin agua por cañería", "Hogares sin energía eléctrica",
    "Población ocupada en la agricultura", "Superficie cultivada bajo riego", "Superficie afectada por erosión",
    "Índice de amenaza por sequía", "Índice de amenaza por helada", "Índice de amenaza por inundación",
    "Índice de amenaza por granizada", "Índice de vulnerabilidad social", "Índice de vulnerabilidad productiva",
    "Índice de capacidad de respuesta", "Índice de riesgo agropecuario", "Densidad de población (hab/km²)",
    "Población total (habitantes)", "Unidades productivas agropecuarias",
    "Pérdidas estimadas por eventos 2002-2010", "Nivel de riesgo agropecuario",
};

const char* const hazardNames[HazardCount] = {"Sequía", "Helada", "Granizada", "Inundación", "Deslizamiento"};

// Invented decree numbers, two per year: one for dry-season and one for rainy-season disasters.
const char* const decreeNumbers[5][2] = {
    {"DS 28603", "DS 28764"}, {"DS 29012", "DS 29356"}, {"DS 29438", "DS 29453"},
    {"DS 0115", "DS 0375"}, {"DS 0436", "DS 0670"},
};

int totalEvents(const Profile& p)
{
    int total = 0;
    for (int n : p.events)
        total += n;
    return total;
}

Hazard mainHazard(const Profile& p)
{
    // max_element returns the first of equal maxima, so a tie goes to the hazard earliest in the
    // events array; the offset is that hazard's index.
    return static_cast<Hazard>(std::max_element(p.events.begin(), p.events.end()) - p.events.begin());
}

double hazardIndex(const Profile& p, Hazard h, Random& r)
{
    // Six events saturate the index. Three events give 0.5 plus 0 to 0.15 of noise, while six or
    // more give at least 1.0 and are clamped to 1.
    return std::clamp(p.events[h] / 6.0 + r.uniform(0.0, 0.15), 0.0, 1.0);
}

} // namespace

RecordFileWriter eventsFile(const std::vector<MunicipalityData>& data)
{
    RecordFileWriter file(eventTitles);
    for (const MunicipalityData& d : data) {
        if (!isListed(*d.municipality, RecordFileId::Eventos))
            continue;
        QStringList fields{municipalityKey(*d.municipality)};
        // One field per hazard in the events order, which must match the title order after the
        // key.
        for (int n : d.profile.events)
            fields << wholeNumber(n);
        fields << wholeNumber(totalEvents(d.profile));
        file.addMunicipality(fields);
    }
    return file;
}

RecordFileWriter decreesFile(const std::vector<MunicipalityData>& data)
{
    RecordFileWriter file(decreeTitles);
    for (const MunicipalityData& d : data) {
        if (!isListed(*d.municipality, RecordFileId::Emergencia))
            continue;
        Random r = Random::forKey("emergencia", d.municipality->code.toStdString());
        const Hazard hazard = mainHazard(d.profile);
        const bool rainy = hazard == Flood || hazard == Landslide;
        // The yearly chance of a decree grows with the events: a total of 6 gives 0.15 + 0.2 =
        // 0.35, and 21 or more reach the 0.85 cap.
        const double yearly = std::min(0.85, 0.15 + totalEvents(d.profile) / 30.0);
        QStringList fields{municipalityKey(*d.municipality)};
        int decrees = 0;
        for (const auto& year : decreeNumbers) {
            const bool declared = r.chance(yearly);
            decrees += declared;
            // Column 1 holds the rainy-season number, used when the main hazard is a flood or a
            // landslide.
            fields << (declared ? year[rainy ? 1 : 0] : "Ninguno");
        }
        // A municipality never named in a decree has no line in this table.
        if (decrees == 0)
            continue;
        // Example: 2 decrees, 400 farm units and a draw of 0.3 give 240 families. Anything below
        // 10, zero farm units included, is raised to 10.
        const int families = static_cast<int>(decrees * d.profile.farmUnits * r.uniform(0.1, 0.5));
        fields << wholeNumber(decrees) << wholeNumber(std::max(families, 10)) << hazardNames[hazard];
        file.addMunicipality(fields);
    }
    return file;
}

RecordFileWriter indicatorsFile(const std::vector<MunicipalityData>& data)
{
    RecordFileWriter file(indicatorTitles);
    for (const MunicipalityData& d : data) {
        if (!isListed(*d.municipality, RecordFileId::IndicadoresRiesgo))
            continue;
        const Profile& p = d.profile;
        const Municipality& m = *d.municipality;
        Random r = Random::forKey("indicadores", m.code.toStdString());
        // Over 150,000 inhabitants counts as a city, which draws lower poverty and farm-work
        // shares.
        const bool city = p.population > 150000;
        const double poverty = city ? r.uniform(20, 40) : r.uniform(45, 97);
        QStringList fields{municipalityKey(m)};
        // Water and power shortfalls scale with poverty and are capped at 99 percent.
        fields << twoDecimals(poverty) << twoDecimals(std::min(99.0, poverty * r.uniform(0.2, 0.8)))
               << twoDecimals(std::min(99.0, poverty * r.uniform(0.1, 0.7)))
               << twoDecimals(city ? r.uniform(1, 8) : r.uniform(35, 85)) << twoDecimals(r.uniform(2, 45))
               << twoDecimals(r.uniform(5, 60));
        fields << twoDecimals(hazardIndex(p, Drought, r)) << twoDecimals(hazardIndex(p, Frost, r))
               << twoDecimals(hazardIndex(p, Flood, r)) << twoDecimals(hazardIndex(p, Hail, r));
        // Social vulnerability tracks poverty: 60 percent poverty and a 0.8 draw give 0.48. The 1
        // km² area floor keeps the density finite.
        fields << twoDecimals(poverty / 100 * r.uniform(0.7, 1.0)) << twoDecimals(r.uniform(0.3, 0.9))
               << twoDecimals(r.uniform(0.1, 0.7)) << twoDecimals(p.riskIndex)
               << twoDecimals(p.population / std::max(m.areaKm2, 1.0));
        fields << wholeNumber(p.population) << wholeNumber(p.farmUnits);
        // Losses are events times farm units times a per-unit amount: 10 events, 200 units and 500
        // give 1000000.00.
        fields << twoDecimals(totalEvents(p) * p.farmUnits * r.uniform(150, 900));
        fields << p.riskLevel;
        // The key plus nineteen values fill all twenty fields a record allows, so one more
        // indicator line would make addMunicipality throw.
        file.addMunicipality(fields);
    }
    return file;
}

} // namespace sample_data
