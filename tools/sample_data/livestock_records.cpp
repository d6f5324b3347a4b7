/*
 * Produces the livestock record files: a herd file with each listed municipality's herd counts,
 * and five production files (meat, milk, eggs, leather, fibre) whose per-municipality item tables
 * come from productionFile. The figures derive from the profile's herds, the zone and a Random
 * seeded by a purpose word and the municipality code, so a rerun gives the same numbers and each
 * file draws its own stream. The meat and leather tables both use slaughtered(), so their head
 * counts agree.
 */
#include "coverage.h"
#include "item_table.h"
#include "random.h"
#include "record_files.h"

#include <functional>

namespace sample_data {

namespace {

// herdFile writes the values of profile.herds in order under these columns, so the titles after
// the key must match that array in count and order.
const QStringList herdTitles = {"CLAVE DEL MUNICIPIO", "Bovinos", "Ovinos", "Porcinos", "Caprinos",
                                "Llamas", "Alpacas", "Equinos", "Aves de corral"};

// Titles and column rules per table; the formats of the production tables fix which columns
// hold whole numbers and which hold two decimals.
const QStringList meatTitles = {"ESPECIE", "Cabezas faenadas", "Peso vivo promedio (kg)", "Producción de carne (t)",
                                "Precio (Bs/kg)"};
// Live weight is a mean weighted by head and price a mean weighted by tonnes, so a category shows
// average weight and price next to summed head and tonnes.
const std::vector<ItemTable::Column> meatColumns = {{0}, {2, 0}, {2}, {2, 2}};

const QStringList milkTitles = {"ESPECIE", "Animales en ordeño", "Producción anual (litros)", "Precio (Bs/litro)"};
// The price is a mean weighted by litres.
const std::vector<ItemTable::Column> milkColumns = {{0}, {0}, {2, 1}};

const QStringList eggTitles = {"ESPECIE", "Aves en postura", "Precio por maple de 30 (Bs)",
                               "Producción anual (unidades)"};
// The tray price is a mean weighted by the birds in lay.
const std::vector<ItemTable::Column> eggColumns = {{0}, {2, 2}, {0}};

const QStringList leatherTitles = {"ESPECIE", "Cueros y pieles (unidades)", "Precio por unidad (Bs)",
                                   "Comercializados (unidades)"};
// The unit price is a mean weighted by units.
const std::vector<ItemTable::Column> leatherColumns = {{0}, {2, 0}, {0}};

const QStringList fibreTitles = {"ESPECIE", "Animales esquilados", "Fibra por animal (kg)", "Producción (kg)",
                                 "Comercializada (kg)"};
// Fibre per animal is a mean weighted by the animals shorn.
const std::vector<ItemTable::Column> fibreColumns = {{0}, {2, 0}, {0}, {0}};

bool lowlands(Zone z)
{
    return z == Zone::Llanos || z == Zone::Chaco || z == Zone::Amazonia;
}

bool commercialFarming(Zone z)
{
    return z == Zone::Valle || z == Zone::Llanos;
}

// Animals slaughtered in a year: a fixed share of each herd, so that the meat and the
// leather tables agree.
double slaughtered(const Profile& p, Species s)
{
    // One share per Species value, in enum order. Example: a herd of 500 with a share of 0.12
    // gives 60 slaughtered; a zero share yields no rows, since every add skips counts under one.
    constexpr double share[SpeciesCount] = {0.12, 0.20, 0.80, 0.20, 0.12, 0.10, 0.0, 0.25};
    return p.herds[s] * share[s];
}

RecordFileWriter productionFile(const char* purpose, const QStringList& titles, RecordFileId id,
                                const std::vector<MunicipalityData>& data,
                                const std::function<ItemTable(const MunicipalityData&, Random&)>& build)
{
    RecordFileWriter file(titles);
    for (const MunicipalityData& d : data) {
        if (!isListed(*d.municipality, id))
            continue;
        // Each municipality gets a fresh generator, so adding or skipping a municipality does not
        // shift anyone else's numbers.
        Random random = Random::forKey(purpose, d.municipality->code.toStdString());
        const ItemTable table = build(d, random);
        // A listed municipality whose table has no rows writes nothing, so it is absent from that
        // file.
        if (!table.isEmpty())
            table.writeBlock(file, municipalityKey(*d.municipality));
    }
    return file;
}

ItemTable meatTable(const MunicipalityData& d, Random& r)
{
    const Profile& p = d.profile;
    const Zone z = d.municipality->zone;
    ItemTable t(meatColumns);
    // Tonnes of meat = head × live kg × carcass yield / 1000. Example: 60 head at 300 kg with a
    // 0.52 yield give 9.36 t.
    auto add = [&](const char* name, double head, double liveKg, double carcass, double price) {
        // The price is drawn as an argument before this test, so a skipped row still uses the same
        // number of draws.
        if (head >= 1)
            t.addItem(name, {head, liveKg, head * liveKg * carcass / 1000, price});
    };
    // Lowland cattle are drawn heavier.
    const double cattleKg = lowlands(z) ? r.uniform(330, 420) : r.uniform(220, 300);
    t.addCategory("BOVINOS");
    add("Novillos", 0.6 * slaughtered(p, Cattle), cattleKg, 0.52, r.uniform(30, 38));
    add("Vacas de descarte", 0.4 * slaughtered(p, Cattle), 0.9 * cattleKg, 0.50, r.uniform(26, 32));
    t.addCategory("OVINOS");
    add("Ovinos criollos", slaughtered(p, Sheep), r.uniform(25, 35), 0.45, r.uniform(22, 28));
    t.addCategory("PORCINOS");
    const double pigs = slaughtered(p, Pigs);
    // In commercial zones 40% of the pigs are native and 60% improved; elsewhere all of them are
    // native.
    add("Cerdos criollos", commercialFarming(z) ? 0.4 * pigs : pigs, r.uniform(60, 85), 0.70, r.uniform(20, 24));
    if (commercialFarming(z))
        add("Cerdos mejorados", 0.6 * pigs, r.uniform(95, 115), 0.75, r.uniform(22, 26));
    t.addCategory("CAPRINOS");
    add("Caprinos criollos", slaughtered(p, Goats), r.uniform(25, 32), 0.45, r.uniform(20, 26));
    t.addCategory("CAMÉLIDOS");
    add("Llamas", slaughtered(p, Llamas), r.uniform(80, 110), 0.50, r.uniform(18, 25));
    add("Alpacas", slaughtered(p, Alpacas), r.uniform(50, 65), 0.50, r.uniform(18, 25));
    t.addCategory("AVES");
    // Broilers are a multiple of the poultry herd, not a slaughtered share: 3 per bird in
    // commercial zones, 0.6 elsewhere.
    add("Pollos parrilleros", p.herds[Poultry] * (commercialFarming(z) ? 3.0 : 0.6), r.uniform(2.2, 2.8), 0.75,
        r.uniform(13, 16));
    add("Gallinas de descarte", slaughtered(p, Poultry), r.uniform(1.6, 2.0), 0.70, r.uniform(11, 14));
    return t;
}

ItemTable milkTable(const MunicipalityData& d, Random& r)
{
    const Profile& p = d.profile;
    const Zone z = d.municipality->zone;
    ItemTable t(milkColumns);
    auto add = [&](const char* name, double animals, double litresPerDay, int days, double price) {
        if (animals >= 1)
            t.addItem(name, {animals, animals * litresPerDay * days, price});
    };
    t.addCategory("BOVINOS");
    add("Vacas criollas", 0.15 * p.herds[Cattle], r.uniform(2, 4), 200, r.uniform(3.0, 4.0));
    // Improved dairy cows appear only in commercial zones and on the Altiplano.
    if (commercialFarming(z) || z == Zone::Altiplano)
        add("Vacas lecheras mejoradas", 0.05 * p.herds[Cattle], r.uniform(8, 15), 280, r.uniform(3.2, 4.5));
    t.addCategory("CAPRINOS");
    add("Cabras", 0.2 * p.herds[Goats], r.uniform(0.5, 1.0), 150, r.uniform(4, 6));
    if (z == Zone::Altiplano) {
        t.addCategory("OVINOS");
        add("Ovejas", 0.05 * p.herds[Sheep], r.uniform(0.3, 0.5), 120, r.uniform(4, 6));
    }
    return t;
}

ItemTable eggTable(const MunicipalityData& d, Random& r)
{
    const Profile& p = d.profile;
    const Zone z = d.municipality->zone;
    ItemTable t(eggColumns);
    auto add = [&](const char* name, double birds, double price, double eggsPerYear) {
        // Eggs a year = birds × eggs per bird.
        if (birds >= 1)
            t.addItem(name, {birds, price, birds * eggsPerYear});
    };
    t.addCategory("GALLINAS");
    add("Gallinas criollas", 0.3 * p.herds[Poultry], r.uniform(25, 32), r.uniform(60, 90));
    if (commercialFarming(z))
        add("Gallinas de postura comercial", 0.2 * p.herds[Poultry], r.uniform(20, 26), r.uniform(250, 300));
    if (z == Zone::Yungas || lowlands(z)) {
        t.addCategory("PATOS");
        add("Patos criollos", 0.02 * p.herds[Poultry], r.uniform(30, 40), r.uniform(40, 70));
    }
    return t;
}

ItemTable leatherTable(const MunicipalityData& d, Random& r)
{
    const Profile& p = d.profile;
    ItemTable t(leatherColumns);
    auto add = [&](const char* name, double units, double price) {
        if (units >= 1)
            t.addItem(name, {units, price, units * r.uniform(0.4, 0.9)});
    };
    t.addCategory("BOVINOS");
    add("Cuero fresco", 0.6 * slaughtered(p, Cattle), r.uniform(60, 90));
    add("Cuero salado", 0.4 * slaughtered(p, Cattle), r.uniform(90, 130));
    t.addCategory("OVINOS");
    add("Pieles de ovino", slaughtered(p, Sheep), r.uniform(10, 18));
    t.addCategory("CAPRINOS");
    add("Pieles de caprino", slaughtered(p, Goats), r.uniform(10, 15));
    t.addCategory("CAMÉLIDOS");
    add("Cueros de llama", slaughtered(p, Llamas), r.uniform(15, 25));
    add("Pieles de alpaca", slaughtered(p, Alpacas), r.uniform(20, 35));
    return t;
}

ItemTable fibreTable(const MunicipalityData& d, Random& r)
{
    const Profile& p = d.profile;
    const Zone z = d.municipality->zone;
    ItemTable t(fibreColumns);
    auto add = [&](const char* name, double animals, double kgEach) {
        // Production = animals × kg each; the marketed share of 30–80% is drawn only for rows that
        // are kept.
        if (animals >= 1)
            t.addItem(name, {animals, kgEach, animals * kgEach, animals * kgEach * r.uniform(0.3, 0.8)});
    };
    t.addCategory("CAMÉLIDOS");
    add("Fibra de alpaca", 0.6 * p.herds[Alpacas], r.uniform(1.5, 2.3));
    add("Fibra de llama", 0.3 * p.herds[Llamas], r.uniform(0.9, 1.4));
    // Lowland sheep are hair breeds: nothing to shear.
    if (z == Zone::Altiplano || z == Zone::Valle) {
        t.addCategory("OVINOS");
        add("Lana de oveja", 0.7 * p.herds[Sheep], r.uniform(0.8, 1.5));
    }
    return t;
}

} // namespace

RecordFileWriter herdFile(const std::vector<MunicipalityData>& data)
{
    RecordFileWriter file(herdTitles);
    for (const MunicipalityData& d : data) {
        if (!isListed(*d.municipality, RecordFileId::Ganado))
            continue;
        QStringList fields{municipalityKey(*d.municipality)};
        for (int count : d.profile.herds)
            fields << wholeNumber(count);
        file.addMunicipality(fields);
    }
    return file;
}

RecordFileWriter meatFile(const std::vector<MunicipalityData>& data)
{
    return productionFile("carne", meatTitles, RecordFileId::Carne, data, meatTable);
}

RecordFileWriter milkFile(const std::vector<MunicipalityData>& data)
{
    return productionFile("leche", milkTitles, RecordFileId::Leche, data, milkTable);
}

RecordFileWriter eggFile(const std::vector<MunicipalityData>& data)
{
    return productionFile("huevo", eggTitles, RecordFileId::Huevo, data, eggTable);
}

RecordFileWriter leatherFile(const std::vector<MunicipalityData>& data)
{
    return productionFile("cuero", leatherTitles, RecordFileId::Cuero, data, leatherTable);
}

RecordFileWriter fibreFile(const std::vector<MunicipalityData>& data)
{
    return productionFile("fibra", fibreTitles, RecordFileId::Fibra, data, fibreTable);
}

} // namespace sample_data
