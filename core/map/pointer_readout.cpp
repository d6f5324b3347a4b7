#include "core/map/pointer_readout.h"

namespace {

// printf's "%4.4f" with only the decimal separator taken from the locale: no digit
// grouping, and the plain minus sign whatever the locale writes.
QString degrees(double value, const QLocale& locale)
{
    return QString::asprintf("%4.4f", value).replace(QLatin1Char('.'), locale.decimalPoint());
}

} // namespace

QString pointerReadout(const MapPoint& point, const QLocale& locale)
{
    return QStringLiteral("Latitud: ") + degrees(point.y, locale) + QStringLiteral("°       Longitud: ") +
           degrees(point.x, locale) + QStringLiteral("°");
}
