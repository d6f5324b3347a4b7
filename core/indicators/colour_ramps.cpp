/*
 * Maps a ramp and a class count to colours by finding the ramp's entry in a fixed table and
 * converting the hex names of the scheme sized for that count. One or two classes borrow from the
 * three-class scheme, and an unknown ramp or a count outside 1 to 5 gives an empty list.
 */
#include "core/indicators/colour_ramps.h"

#include <array>

namespace {

// ColorBrewer's own 3-, 4- and 5-class schemes, lightest first.
struct RampSchemes {
    ColourRamp ramp;
    std::array<const char*, 3> three;
    std::array<const char*, 4> four;
    std::array<const char*, 5> five;
};

const RampSchemes kRamps[] = {
    {ColourRamp::YellowOrangeRed,
     {"#ffeda0", "#feb24c", "#f03b20"},
     {"#ffffb2", "#fecc5c", "#fd8d3c", "#e31a1c"},
     {"#ffffb2", "#fecc5c", "#fd8d3c", "#f03b20", "#bd0026"}},
    {ColourRamp::Greens,
     {"#e5f5e0", "#a1d99b", "#31a354"},
     {"#edf8e9", "#bae4b3", "#74c476", "#238b45"},
     {"#edf8e9", "#bae4b3", "#74c476", "#31a354", "#006d2c"}},
    {ColourRamp::Blues,
     {"#deebf7", "#9ecae1", "#3182bd"},
     {"#eff3ff", "#bdd7e7", "#6baed6", "#2171b5"},
     {"#eff3ff", "#bdd7e7", "#6baed6", "#3182bd", "#08519c"}},
    {ColourRamp::Oranges,
     {"#fee6ce", "#fdae6b", "#e6550d"},
     {"#feedde", "#fdbe85", "#fd8d3c", "#d94701"},
     {"#feedde", "#fdbe85", "#fd8d3c", "#e6550d", "#a63603"}},
    {ColourRamp::Purples,
     {"#efedf5", "#bcbddc", "#756bb1"},
     {"#f2f0f7", "#cbc9e2", "#9e9ac8", "#6a51a3"},
     {"#f2f0f7", "#cbc9e2", "#9e9ac8", "#756bb1", "#54278f"}},
};

// Converts the names in array order, so the list stays lightest first; N comes from the array, so
// one function serves all three scheme sizes.
template <std::size_t N>
QList<QColor> colours(const std::array<const char*, N>& names)
{
    QList<QColor> list;
    for (const char* name : names)
        list.append(QColor(QLatin1String(name)));
    return list;
}

} // namespace

QList<QColor> rampColours(ColourRamp ramp, int classCount)
{
    for (const RampSchemes& schemes : kRamps) {
        if (schemes.ramp != ramp)
            continue;
        // One or two classes take the ends of the three-class scheme, so they still read as low and high.
        switch (classCount) {
        // A single class takes the middle colour of the three, neither the lightest nor the
        // darkest.
        case 1: return {QColor(QLatin1String(schemes.three[1]))};
        case 2: return {QColor(QLatin1String(schemes.three[0])), QColor(QLatin1String(schemes.three[2]))};
        case 3: return colours(schemes.three);
        case 4: return colours(schemes.four);
        case 5: return colours(schemes.five);
        default: return {};
        }
    }
    return {};
}
