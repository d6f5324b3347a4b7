/*
 * Pins numberText to Bolivian marks, a dot between thousands and a comma before decimals, whatever
 * the default QLocale is. It also checks that decimalsFor gives 0 when every present value is
 * whole and 2 when any present value has a fraction.
 */
#include "core/text/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace {

TEST(NumberText, WritesBolivianNumbersWhateverTheDefaultLocale)
{
    // Kept so the default can be restored at the end; otherwise later tests in the same binary
    // would run under US English.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const struct {
        double value;
        int decimals;
        const char* expected;
    } cases[] = {
        {1195, 0, "1.195"},       {40.1, 2, "40,10"},   {1234567.5, 1, "1.234.567,5"},
        {3509, 0, "3.509"},       {15, 0, "15"},        {-0.0, 0, "0"},
        {-2500.25, 2, "-2.500,25"}, {0.004, 2, "0,00"},
    };
    // The cases include -0.0, which comes out as "0" with no sign, and 0.004 at two decimals,
    // which rounds to "0,00".
    for (const auto& c : cases)
        EXPECT_EQ(numberText(c.value, c.decimals), QString::fromUtf8(c.expected)) << c.value;
    QLocale::setDefault(previous);
}

TEST(NumberText, CountsGetNoDecimalsAndAnyFractionGivesTwoToAll)
{
    using Values = std::vector<std::optional<double>>;
    const struct {
        const char* what;
        Values values;
        int decimals;
    } cases[] = {
        {"counts", {15, 0, 3509}, 0},
        {"one fraction among counts", {15, 0.5, 3509}, 2},
        {"missing values do not count", {std::nullopt, 4, std::nullopt}, 0},
        {"nor do values that are not numbers", {NAN, 7}, 0},
        {"none", {}, 0},
        {"a large fraction", {1e9 + 0.25}, 2},
    };
    // Missing and NaN values are skipped, so an empty list gives 0. A double still holds the
    // quarter in 1e9 + 0.25, so that value needs 2.
    for (const auto& c : cases)
        EXPECT_EQ(decimalsFor(c.values), c.decimals) << c.what;
}

} // namespace
