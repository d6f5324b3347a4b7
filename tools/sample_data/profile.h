#pragma once

#include "crop_catalog.h"
#include "municipality.h"

#include <QString>

#include <array>
#include <vector>

namespace sample_data {

struct CropFigures {
    const Crop* crop = nullptr;
    int areaHa = 0;
    double yieldTPerHa = 0; // rounded to hundredths, as written
    int productionT = 0;
    double valueThousandBs = 0;
};

struct CropGroup {
    QString category;
    std::vector<CropFigures> crops;
};

enum Species { Cattle, Sheep, Pigs, Goats, Llamas, Alpacas, Horses, Poultry, SpeciesCount };

// Hazards counted in the events table, in its order.
enum Hazard { Drought, Frost, Hail, Flood, Landslide, HazardCount };

// The invented statistics of one municipality, from which every file about it is written.
struct Profile {
    int population = 0;
    int farmUnits = 0;
    std::vector<CropGroup> crops;          // in display order; empty when the municipality farms no crops
    std::array<int, SpeciesCount> herds{};  // head counts
    std::array<int, HazardCount> events{};  // extreme events from 2002 to 2010
    double riskIndex = 0;                   // 0..1
    QString riskLevel;                      // "Alto", "Medio" or "Bajo"
};

// Deterministic: the same municipality always gets the same profile.
Profile makeProfile(const Municipality& m);

// Every crop of the profile, largest area first; ties keep the catalogue's order.
std::vector<const CropFigures*> cropsByArea(const Profile& p);

// The municipality that lists more crops than a table can show.
bool hasLongCropList(const Municipality& m);
constexpr int longCropListRows = 50;

} // namespace sample_data
