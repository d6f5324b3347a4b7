/*
 * Formats numbers in the program's fixed Bolivian Spanish locale.
 */
#include "core/text/number_text.h"

QLocale programLocale()
{
    return QLocale(QLocale::Spanish, QLocale::Bolivia);
}

QString numberText(double value, int decimals, const QLocale& locale)
{
    // -0.0 compares equal to 0.
    return locale.toString(value == 0 ? 0.0 : value, 'f', decimals); // no "-0"
}
