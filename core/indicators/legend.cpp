/*
 * Builds a thematic map's legend lines: one per class with its lower to upper range in the
 * locale's number format and its colour from the ramp, then a grey no-value line counting the
 * municipalities without a value.
 */
#include "core/indicators/legend.h"

namespace {

const char kRangeDash[] = " – ";
const char kNoValue[] = "Sin datos (%1)";

} // namespace

QColor noValueColour()
{
    return QColor(0xC8, 0xC8, 0xC8);
}

QList<LegendEntry> legendEntries(const ValueClasses& classes, ColourRamp ramp, int decimals, int withoutValue,
                                 const QLocale& locale)
{
    const QList<QColor> colours = rampColours(ramp, classes.count());
    QList<LegendEntry> entries;
    for (int i = 0; i < classes.count(); ++i) {
        const QString low = numberText(classes.lower[i], decimals, locale);
        const QString high = numberText(classes.upper[i], decimals, locale);
        // When both ends print the same (5 to 5, or 4.96 to 5.04 at zero decimals), the range
        // shows one number; a class beyond the ramp's colours gets a default QColor.
        entries.append({low == high ? low : low + QString::fromUtf8(kRangeDash) + high, colours.value(i)});
    }
    entries.append({QString::fromUtf8(kNoValue).arg(locale.toString(withoutValue)), noValueColour(), true});
    return entries;
}
