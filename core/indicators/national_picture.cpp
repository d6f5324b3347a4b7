/*
 * Reads one indicator's values once for the given municipalities and builds the thematic map, the
 * ranking and the code-to-value lookup from that same vector, so all three always agree.
 */
#include "core/indicators/national_picture.h"

std::optional<NationalPicture> nationalPicture(IndicatorSet& indicators, const QString& id,
                                               const QList<MunicipalityEntry>& municipalities, ClassMethod method,
                                               const QLocale& locale)
{
    const std::optional<Indicator> indicator = indicators.find(id);
    if (!indicator)
        return std::nullopt;
    const std::vector<std::optional<double>> values = indicators.values(*indicator, municipalities);
    NationalPicture picture{*indicator, {}, buildThematicMap(*indicator, municipalities, values, method, locale),
                            rankMunicipalities(*indicator, municipalities, values)};
    for (qsizetype i = 0; i < municipalities.size(); ++i)
        picture.valueOfCode.insert(municipalities[i].code, values[std::size_t(i)]);
    return picture;
}
