/*
 * Builds the municipality map from a data folder. It connects, adds the layers bottom to top,
 * colours municipalities by department, limits detail layers to their scale ranges, requests the
 * full extent and attaches the label renderers. Later steps find layers by name. A layer left
 * without a dataset is refused by add, and the next lookup of its name throws MapError. Towns that
 * are also department capitals are silenced, so only the capital's label is written.
 */
#include "core/map/map_setup.h"

#include "core/map/data_connection.h"
#include "core/map/draw_rules.h"
#include "core/map/layer_names.h"
#include "core/map/map_model.h"

#include <QSet>

#include <cmath>

namespace {

// Colours are Windows colour values, 0x00BBGGRR.
const quint32 kMunicipalityColour = 0x7CD00C;
const quint32 kTownColour = 0xFFFFFF;

// A layer to add: its dataset's name and its symbol colour.
struct LayerPlan {
    const char* dataset;
    quint32 colour;
};
// Added above the municipalities, bottom to top.
const LayerPlan kDetailLayers[] = {
    {layer_names::Roads, 0x7171FF},
    {layer_names::MinorRivers, 0xFFFF00},
    {layer_names::Towns, kTownColour},
};
const LayerPlan kCapitals = {layer_names::Capitals, 0x0000FF};
const int kCapitalSize = 6;

struct DepartmentClass {
    const char* value; // matched exactly: no accent in "Potosi", lakes and salt flats in capitals
    quint32 colour;
};
const DepartmentClass kDepartments[] = {
    {"Chuquisaca", 0x14F3C1}, {"La Paz", 0x5EF5FD}, {"Cochabamba", 0x83E0FC}, {"Oruro", 0x09B5FF},
    {"Potosi", 0x188DF8},     {"Tarija", 0x0053FF}, {"Santa Cruz", 0x1FB641}, {"Beni", 0x3FE998},
    {"Pando", 0x18FE9C},      {"LAGO", 0xFEE1AB},   {"SALAR", 0xF0E7DB},
};

const char kLabelFont[] = "Calibri";
const char kTownField[] = "PUEBLOS";
const char kTownRankField[] = "POBLACION"; // used where the data has it
const int kTownPointSize = 8;
const char kCapitalField[] = "COMUNIDAD";
const int kCapitalPointSize = 10;
const quint32 kCapitalTextColour = 0x122E15;
const int kMunicipalityPointSize = 8;
const QColor kMunicipalityTextColour(0x50, 0x50, 0x50);
// A town this close to a capital of the same name is that capital (map units: degrees).
const double kSamePlace = 0.02;

// The colour is set after setDataset, which resets the symbol.
std::shared_ptr<MapLayer> layerFor(const DataConnection& connection, const LayerPlan& plan)
{
    auto layer = std::make_shared<MapLayer>();
    layer->setDataset(connection.findDataset(QString::fromLatin1(plan.dataset)));
    layer->symbol().color = windowsColor(plan.colour);
    return layer;
}

// Where a town is also a department capital, only the capital's label is written.
QSet<qsizetype> townsThatAreCapitals(const Dataset* towns, const Dataset* capitals)
{
    QSet<qsizetype> found;
    if (!towns || !capitals)
        return found;
    const int townName = towns->fieldIndex(QString::fromLatin1(kTownField));
    const int capitalName = capitals->fieldIndex(QString::fromLatin1(kCapitalField));
    if (townName < 0 || capitalName < 0)
        return found;
    // Each town is checked against every capital by the centres of their bounds. Example: a town
    // centred at (10.000, 20.000) and a capital at (10.015, 19.990) differ by at most 0.015 on
    // each axis. If their names are also equal, case aside, the town is silenced.
    for (std::size_t t = 0; t < towns->features.size(); ++t) {
        const Feature& town = towns->features[t];
        const MapPoint place = town.shape->bounds().center();
        for (const Feature& capital : capitals->features) {
            const MapPoint capitalPlace = capital.shape->bounds().center();
            if (std::abs(place.x - capitalPlace.x) <= kSamePlace && std::abs(place.y - capitalPlace.y) <= kSamePlace
                && town.attributes[townName].compare(capital.attributes[capitalName], Qt::CaseInsensitive) == 0)
                found.insert(qsizetype(t));
        }
    }
    return found;
}

} // namespace

bool setUpMunicipalityMap(MapModel& map, const QString& dataFolder)
{
    DataConnection connection;
    connection.setDatabase(dataFolder);
    // On failure false is returned and the map is left untouched.
    if (!connection.connect())
        return false;

    // Added first, the municipalities end at the highest index and are drawn at the bottom;
    // capitals, added last, get index 0.
    map.layers().add(layerFor(connection, {layer_names::Municipalities, kMunicipalityColour}));
    // Runs right after the municipality layer exists, since it looks that layer up by name.
    SetDepartmentRenderer(map);

    for (const LayerPlan& plan : kDetailLayers)
        map.layers().add(layerFor(connection, plan));

    auto capitals = layerFor(connection, kCapitals);
    // Set after layerFor, whose setDataset would otherwise reset them.
    capitals->symbol().size = kCapitalSize;
    capitals->symbol().style = MapSymbol::CircleMarker;
    map.layers().add(capitals);

    for (const draw_rules::DetailLayer& detail : draw_rules::DetailLayers)
        map.layers().item(QString::fromLatin1(detail.name)).setLargestScaleRatio(detail.largestScaleRatio);
    // Set once all layers are in, so the starting view covers every one of them.
    map.setRequestedExtent(map.fullExtent());
    SetLabelRenderers(map);
    return true;
}

void SetDepartmentRenderer(MapModel& map)
{
    MapLayer& municipalities = map.layers().item(QString::fromLatin1(layer_names::Municipalities));
    auto renderer = std::make_shared<ValueMapRenderer>();
    renderer->setField(QString::fromLatin1(municipality_fields::Department));
    renderer->setValueCount(static_cast<int>(std::size(kDepartments)));
    // Class i takes entry i's value and colour, one class for each of the table's eleven entries.
    for (int i = 0; i < renderer->valueCount(); ++i) {
        renderer->setValue(i, QString::fromUtf8(kDepartments[i].value));
        renderer->symbol(i).color = windowsColor(kDepartments[i].colour);
    }
    municipalities.setRenderer(renderer);
}

void SetLabelRenderers(MapModel& map)
{
    QFont font(QString::fromLatin1(kLabelFont));
    font.setPointSize(kTownPointSize);

    MapLayer& towns = map.layers().item(QString::fromLatin1(layer_names::Towns));
    towns.symbol().color = windowsColor(kTownColour);
    towns.symbol().style = MapSymbol::CircleMarker;
    auto townLabels = std::make_shared<LabelRenderer>();
    // The renderer is shared, so settings made after setRenderer still reach the layer.
    towns.setRenderer(townLabels);
    // With the background on, the town markers are still painted; drawLayer skips layers whose
    // label renderer has it off.
    townLabels->setDrawBackground(true);
    // Towns with the same name are all labelled; the capitals' renderer does not set this.
    townLabels->setAllowDuplicates(true);
    townLabels->setField(QString::fromLatin1(kTownField));
    townLabels->setRankField(QString::fromLatin1(kTownRankField));
    townLabels->symbol(0).setFont(font);

    font.setPointSize(kCapitalPointSize);
    font.setBold(true);

    MapLayer& capitals = map.layers().item(QString::fromLatin1(layer_names::Capitals));
    auto capitalLabels = std::make_shared<LabelRenderer>();
    capitals.setRenderer(capitalLabels);
    capitalLabels->setDrawBackground(true);
    capitalLabels->setField(QString::fromLatin1(kCapitalField));
    capitalLabels->symbol(0).setColor(windowsColor(kCapitalTextColour));
    capitalLabels->symbol(0).setFont(font);

    // The silenced set is taken from the datasets now; a missing name field leaves it empty.
    townLabels->setSilencedFeatures(townsThatAreCapitals(towns.dataset(), capitals.dataset()));

    QFont areaFont(QString::fromLatin1(kLabelFont));
    areaFont.setPointSize(kMunicipalityPointSize);
    areaFont.setItalic(true);
    auto municipalityNames = std::make_shared<LabelRenderer>();
    municipalityNames->setField(QString::fromLatin1(municipality_fields::Name));
    municipalityNames->symbol(0).setFont(areaFont);
    municipalityNames->symbol(0).setColor(kMunicipalityTextColour);
    // Area labels sit beside the department renderer, which setAreaLabels leaves in place.
    map.layers().item(QString::fromLatin1(layer_names::Municipalities)).setAreaLabels(municipalityNames);
}
