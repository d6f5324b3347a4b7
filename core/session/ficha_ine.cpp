/*
 * Tells whether a municipality code is one of a fixed list, by exact match of the whole string.
 */
#include "core/session/ficha_ine.h"

#include <QStringList>

bool hasNoFichaIne(const QString& municipalityCode)
{
    static const QStringList kWithoutSheet = {"010704", "020203", "020204", "020404", "020405",
                                              "022002", "030303", "031602", "050204", "051103"};
    return kWithoutSheet.contains(municipalityCode);
}
