/*
 * Invents one municipality's statistics deterministically from its code. makeProfile seeds a
 * Random from the code and takes the population either from a table of large towns or from a draw
 * around the zone's median. It then derives farm units, crops, herds, hazard events and a risk
 * index, in that order, from the same generator. Changing the order or number of draws therefore
 * changes every figure that follows. chooseCrops picks the crops, and cropFigures sizes them and
 * groups them in catalogue order. farmScale links field and herd sizes to population and area.
 */
#include "profile.h"

#include "random.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace sample_data {

namespace {

// Populations of the large towns, to the nearest thousand, so that the biggest figures fall
// where a reader expects them; every other population is drawn.
const QHash<QString, int> knownPopulations = {
    {"Santa Cruz de la Sierra", 1454000}, {"El Alto", 848000}, {"Nuestra Señora de La Paz", 757000},
    {"Cochabamba", 630000}, {"Oruro", 265000}, {"Sucre", 260000}, {"Tarija", 205000}, {"Potosí", 190000},
    {"Sacaba", 170000}, {"Quillacollo", 137000}, {"Montero", 109000}, {"Trinidad", 106000},
    {"Warnes", 96000}, {"Yacuiba", 92000}, {"Riberalta", 89000}, {"Viacha", 80000},
};

// The exact selector name that hasLongCropList compares against.
const char* const longCropListMunicipality = "Comarapa";

struct ZoneTraits {
    double medianPopulation;
    std::array<double, SpeciesCount> herdMedians; // cattle, sheep, pigs, goats, llamas, alpacas, horses, poultry
    std::array<double, HazardCount> eventRates;   // drought, frost, hail, flood, landslide over nine years
};

// Both arrays follow enum order, Species for herds and Hazard for events; for example, Altiplano
// draws populations around 9000. The final return is reached only for a value outside the enum.
ZoneTraits traitsOf(Zone zone)
{
    switch (zone) {
    case Zone::Altiplano:
        return {9000, {1800, 22000, 900, 600, 9000, 3000, 500, 6000}, {3.0, 4.0, 3.0, 1.0, 0.5}};
    case Zone::Valle:
        return {12000, {7000, 9000, 5000, 5000, 300, 0, 700, 40000}, {3.0, 2.0, 2.5, 1.5, 1.5}};
    case Zone::Yungas:
        return {14000, {5000, 400, 7000, 300, 0, 0, 400, 60000}, {1.0, 0.3, 0.5, 2.5, 3.5}};
    case Zone::Llanos:
        return {20000, {45000, 1500, 15000, 800, 0, 0, 2500, 250000}, {2.5, 0.3, 0.5, 3.5, 0.3}};
    case Zone::Chaco:
        return {13000, {40000, 4000, 20000, 12000, 0, 0, 2000, 50000}, {5.0, 0.8, 1.0, 1.5, 0.3}};
    case Zone::Amazonia:
        return {9000, {60000, 1200, 6000, 300, 0, 0, 5000, 30000}, {1.5, 0.2, 0.2, 5.0, 0.3}};
    }
    return {};
}

double hundredths(double v)
{
    // Rounds to two decimals, for example 3.14159 becomes 3.14.
    return std::round(v * 100) / 100;
}

// How much farming there is, relative to an average municipality.
double farmScale(const Profile& p, const Municipality& m)
{
    // Population is capped at 60000 and area floored at 50 km², and the result is clamped to
    // 0.2..8. For 12000 people on 3000 km², sqrt(1 × 3000 / 3000) = 1. For 200000 people on 50
    // km², sqrt(5 × 50 / 3000) ≈ 0.29.
    const double people = std::min(p.population, 60000) / 12000.0;
    return std::clamp(std::sqrt(people * std::max(m.areaKm2, 50.0) / 3000.0), 0.2, 8.0);
}

std::vector<const Crop*> chooseCrops(const Municipality& m, Random& random)
{
    std::vector<const Crop*> available = cropsOf(m.zone);
    // This branch draws no random numbers. rows() counts one row per crop plus one per distinct
    // category. Yungas crops not already present are added until that count reaches
    // longCropListRows.
    if (hasLongCropList(m)) {
        // Every crop of its valleys and enough of the nearby tropics to overflow the table.
        std::vector<const Crop*> chosen = available;
        auto rows = [&] {
            QStringList categories;
            for (const Crop* c : chosen)
                if (!categories.contains(c->category))
                    categories << c->category;
            return static_cast<int>(chosen.size() + categories.size());
        };
        for (const Crop* c : cropsOf(Zone::Yungas)) {
            if (rows() >= longCropListRows)
                break;
            if (std::find(chosen.begin(), chosen.end(), c) == chosen.end())
                chosen.push_back(c);
        }
        return chosen;
    }
    // Between 6 and 16 crops, inclusive, but never more than the zone offers.
    const int wanted = std::min<int>(random.between(6, 16), static_cast<int>(available.size()));
    std::vector<const Crop*> chosen;
    while (static_cast<int>(chosen.size()) < wanted) {
        // Widely grown crops are picked more often.
        double total = 0;
        // The weight is the square root of typicalHa, recomputed because available shrinks: crops
        // of 100 ha and 400 ha weigh 10 and 20. The scan stops at the last crop, so any rounding
        // remainder falls on it. Erasing the pick rules out duplicates.
        for (const Crop* c : available)
            total += std::sqrt(c->typicalHa);
        double pick = random.uniform(0, total);
        auto it = available.begin();
        for (; it + 1 != available.end(); ++it) {
            pick -= std::sqrt((*it)->typicalHa);
            if (pick < 0)
                break;
        }
        chosen.push_back(*it);
        available.erase(it);
    }
    return chosen;
}

std::vector<CropGroup> cropFigures(const Municipality& m, const Profile& p, Random& random)
{
    std::vector<const Crop*> chosen = chooseCrops(m, random);
    // Display order is the catalogue's order.
    std::vector<CropGroup> groups;
    const double scale = farmScale(p, m);
    for (const Crop& crop : cropCatalog()) {
        if (std::find(chosen.begin(), chosen.end(), &crop) == chosen.end())
            continue;
        // A new group starts whenever the category changes, so a category forms a single group
        // only if its crops are contiguous in the catalogue.
        if (groups.empty() || groups.back().category != crop.category)
            groups.push_back({crop.category, {}});
        CropFigures f;
        f.crop = &crop;
        // Area is at least 1 ha. With a typicalHa of 200, a scale of 1 and a factor of 1.3, it
        // comes to 260 ha.
        f.areaHa = std::max(1, static_cast<int>(std::lround(crop.typicalHa * scale * random.around(1, 2.5))));
        f.yieldTPerHa = hundredths(random.uniform(crop.yieldLow, crop.yieldHigh));
        f.productionT = std::max(1, static_cast<int>(std::lround(f.areaHa * f.yieldTPerHa)));
        // The value is in thousands, for example 260 t × 1500 Bs/t / 1000 = 390.00 before the
        // random factor.
        f.valueThousandBs = hundredths(f.productionT * crop.priceBsPerT * random.around(1, 1.15) / 1000);
        groups.back().crops.push_back(f);
    }
    return groups;
}

} // namespace

bool hasLongCropList(const Municipality& m)
{
    return m.name == longCropListMunicipality;
}

Profile makeProfile(const Municipality& m)
{
    // The seed depends only on the code, so two municipalities with the same code get identical
    // profiles.
    Random random = Random::forKey("profile", m.code.toStdString());
    const ZoneTraits traits = traitsOf(m.zone);
    Profile p;
    p.population = knownPopulations.value(m.name, 0);
    // A drawn population is rounded to tens. Names found in the table keep their listed figure and
    // skip this draw.
    if (p.population == 0)
        p.population = static_cast<int>(std::lround(random.around(traits.medianPopulation, 3.0) / 10) * 10);
    // Households that farm: most of them in the countryside, a few in the cities.
    const double farmingShare = p.population > 100000 ? random.uniform(0.01, 0.05) : random.uniform(0.15, 0.8);
    // Population is divided by a household size of 4.2 to 6.5, then scaled by the farming share,
    // with a floor of 50. For example, 10000 / 5 × 0.5 = 1000 units.
    p.farmUnits = std::max(50, static_cast<int>(p.population / random.uniform(4.2, 6.5) * farmingShare));

    p.crops = cropFigures(m, p, random);

    const double scale = farmScale(p, m);
    for (int s = 0; s < SpeciesCount; ++s) {
        const double median = traits.herdMedians[s];
        // The chance draw is made only when the median is positive. A zero-median species, such as
        // alpacas outside the Altiplano, consumes no number.
        p.herds[s] = median <= 0 || random.chance(0.08)
                         ? 0
                         : static_cast<int>(std::lround(median * scale * random.around(1, 2.5)));
    }

    int total = 0;
    for (int h = 0; h < HazardCount; ++h) {
        const double expected = traits.eventRates[h] * random.around(1, 2.0);
        // Adding a uniform draw before flooring rounds randomly: an expected 2.3 gives 3 with
        // probability 0.3 and 2 otherwise.
        p.events[h] = static_cast<int>(std::floor(expected + random.uniform()));
        total += p.events[h];
    }
    // A total of 11 events gives 0.12 + 0.5 = 0.62, plus or minus 0.1, clamped to 0.05..0.95 and
    // rounded.
    p.riskIndex = hundredths(std::clamp(0.12 + total / 22.0 + random.uniform(-0.1, 0.1), 0.05, 0.95));
    p.riskLevel = p.riskIndex >= 0.6 ? "Alto" : p.riskIndex >= 0.35 ? "Medio" : "Bajo";
    return p;
}

std::vector<const CropFigures*> cropsByArea(const Profile& p)
{
    // The pointers refer into p.crops and stay valid only while that profile is alive and its
    // crops unchanged.
    std::vector<const CropFigures*> crops;
    for (const CropGroup& g : p.crops)
        for (const CropFigures& c : g.crops)
            crops.push_back(&c);
    std::stable_sort(crops.begin(), crops.end(),
                     [](const CropFigures* a, const CropFigures* b) { return a->areaHa > b->areaHa; });
    return crops;
}

} // namespace sample_data
