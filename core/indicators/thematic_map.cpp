/*
 * Turns an indicator's values per municipality into classes, colours and a legend, and shows them
 * on or removes them from the map's municipalities layer. buildThematicMap classifies only the
 * values that are present, gives each municipality code its class or -1, and builds the legend
 * from those classes. showThematicMap installs a renderer that colours codes by class on top of
 * the department renderer, and showDepartments restores the colouring by department.
 */
#include "core/indicators/thematic_map.h"

#include "core/map/layer_names.h"
#include "core/sheets/tab_table.h"
#include "core/map/map_model.h"
#include "core/map/map_setup.h"
#include "core/records/data_folder.h"


namespace {

const int kClassCount = 5;
const char kSourcePrefix[] = "Fuente: ";

MapSymbol fillSymbol(const QColor& colour)
{
    MapSymbol symbol;
    symbol.color = colour;
    return symbol;
}

MapSymbol noValueSymbol()
{
    MapSymbol symbol = fillSymbol(noValueColour());
    symbol.hatch = Qt::BDiagPattern;
    symbol.hatchColor = legendHatchColour();
    return symbol;
}

MapLayer& municipalitiesOf(MapModel& map)
{
    return map.layers().item(QString::fromLatin1(layer_names::Municipalities));
}

} // namespace

ColourRamp rampFor(const Indicator& indicator)
{
    // The tab is matched by its caption text, so an indicator whose tab matches none of the three
    // captions gets the yellow-to-red ramp.
    const auto shownIn = [&](PanelTab tab) { return indicator.tab == QString::fromUtf8(tabEntry(tab).caption); };
    if (shownIn(PanelTab::Agricultural))
        return ColourRamp::Greens;
    if (shownIn(PanelTab::Livestock))
        return ColourRamp::Oranges;
    if (shownIn(PanelTab::Budget))
        return ColourRamp::Blues;
    return ColourRamp::YellowOrangeRed;
}

ThematicMap buildThematicMap(const Indicator& indicator, const QList<MunicipalityEntry>& municipalities,
                             const std::vector<std::optional<double>>& values, ClassMethod method, const QLocale& locale)
{
    ThematicMap thematic;
    thematic.indicator = indicator;
    thematic.ramp = rampFor(indicator);
    // Classes and decimals come only from the values present. Municipalities without a value are
    // counted separately and get the hatched no-value symbol.
    std::vector<double> present;
    for (const std::optional<double>& value : values)
        if (value)
            present.push_back(*value);
    thematic.classes = classify(present, kClassCount, method);
    thematic.decimals = decimalsFor(present);
    // The loop stops at the shorter of the two lists, so extra municipalities or extra values are
    // ignored.
    for (qsizetype i = 0; i < municipalities.size() && std::size_t(i) < values.size(); ++i) {
        const std::optional<double>& value = values[std::size_t(i)];
        thematic.classOfCode.insert(municipalities[i].code, value ? thematic.classes.classOf(*value) : -1);
        thematic.withoutValue += value ? 0 : 1;
    }
    thematic.legend = legendEntries(thematic.classes, thematic.ramp, thematic.decimals, thematic.withoutValue, locale);
    return thematic;
}

void showThematicMap(MapModel& map, const ThematicMap& thematic)
{
    MapLayer& municipalities = municipalitiesOf(map);
    // If a thematic renderer is already installed, its base is reused. Showing one map after
    // another therefore keeps the department renderer underneath, instead of wrapping the previous
    // thematic renderer.
    std::shared_ptr<const ValueMapRenderer> departments =
        municipalities.thematicRenderer() ? municipalities.thematicRenderer()->sharedBase()
                                          : municipalities.sharedValueRenderer();
    auto renderer = std::make_shared<ThematicRenderer>(QString::fromLatin1(municipality_fields::Code), departments);
    std::vector<MapSymbol> classSymbols;
    // One fill per class, in class order, so class index i in classOfCode picks the i-th colour of
    // the ramp.
    for (const QColor& colour : rampColours(thematic.ramp, thematic.classes.count()))
        classSymbols.push_back(fillSymbol(colour));
    renderer->setClasses(thematic.classOfCode, std::move(classSymbols), noValueSymbol());
    municipalities.setRenderer(renderer);
}

void showDepartments(MapModel& map)
{
    SetDepartmentRenderer(map);
}

QStringList legendNotes(const ThematicMap& thematic)
{
    QStringList notes{QString::fromUtf8(kSourcePrefix) + thematic.indicator.source};
    if (thematic.indicator.sampleData)
        notes << QString::fromUtf8(kSampleDataNote);
    return notes;
}

QColor legendHatchColour()
{
    return {0x96, 0x96, 0x96};
}
