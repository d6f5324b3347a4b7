#pragma once

#include <QLocale>
#include <QString>

#include <cmath>
#include <optional>

// The locale every number the program writes as text is in, whatever the machine's: Spanish as
// written in Bolivia, "1.234.567,5".
QLocale programLocale();

namespace number_text {

inline bool isWhole(double value)
{
    return !std::isfinite(value) || std::floor(value) == value;
}

inline bool isWhole(const std::optional<double>& value)
{
    return !value || isWhole(*value);
}

} // namespace number_text

// True when every value is a whole number: counts of events, head or families. Missing and
// non-finite values do not count against it.
template <class Values>
bool allWholeNumbers(const Values& values)
{
    for (const auto& value : values)
        if (!number_text::isWhole(value))
            return false;
    return true;
}

// The decimals all of an indicator's values are written with, decided once so that its legend,
// ranking and readout agree: none for counts, two otherwise.
template <class Values>
int decimalsFor(const Values& values)
{
    return allWholeNumbers(values) ? 0 : 2;
}

// The value with those decimals, in the program's locale unless told otherwise.
QString numberText(double value, int decimals, const QLocale& locale = programLocale());
