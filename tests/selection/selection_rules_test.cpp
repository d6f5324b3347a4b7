#include "selection/ficha_ine.h"
#include "selection/web_map.h"
#include "selection/zoom_level.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <clocale>

namespace {

TEST(ZoomLevel, ChoosesTheFirstMatchingRow)
{
    const struct {
        double r;
        int position;
    } cases[] = {
        {312.0, 4},   {312.61, 5},   {10, 0},     {156.35, 4},  {4999.99, 8}, {2500.0, 8},
        {2499.99, 7}, {39.07, 1},    {19.536, 1}, {19.535, 0},  {0.001, 0},
        // Gaps between rows go to the nearer row; above the first row is still the first row's level.
        {312.601, 4}, {312.604, 5},  {78.16, 2},  {78.2, 3},    {39.071, 1},  {39.074, 2},
        {5000, 8},    {250000.0, 8},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zoomLevelFor(c.r, 10000.0), c.position) << "r = " << c.r;
    // Only the ratio counts: the same r from other heights.
    EXPECT_EQ(zoomLevelFor(0.3126, 10.0), 4);
    EXPECT_EQ(zoomLevelFor(0.0, 10.0), 0);
}

TEST(FichaIne, TenCodesHaveNoSheet)
{
    for (const char* code : {"010704", "020203", "020204", "020404", "020405", "022002", "030303", "031602",
                             "050204", "051103"})
        EXPECT_TRUE(hasNoFichaIne(QString::fromLatin1(code))) << code;
    for (const char* code : {"010701", "20203", "0202030", "", "020203 "})
        EXPECT_FALSE(hasNoFichaIne(QString::fromLatin1(code))) << code;
}

TEST(WebMap, CallUsesAPointWhateverTheLocale)
{
    for (const char* locale : {"C", "es_BO"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        std::setlocale(LC_ALL, locale); // may be missing on the machine; Qt's locale is the one that counts
        EXPECT_EQ(gotoLatLngCall(-16.5, -68.14), "GotoLatLng(-16.5000,-68.1400)") << locale;
    }
    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(gotoLatLngCall(-9.87654, -65.1), "GotoLatLng(-9.8765,-65.1000)");
}

} // namespace
