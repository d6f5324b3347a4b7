/*
 * Reads the bundled resource list into names, one per non-empty line; an unreadable resource gives
 * none.
 */
#include "ui/municipality_names.h"

#include <QFile>

QStringList municipalityNames()
{
    QFile list(QStringLiteral(":/municipios.txt"));
    if (!list.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
