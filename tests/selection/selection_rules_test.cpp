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
        {312.603, 0}, {312.0, 4},    {312.61, 5}, {5000, 0},     {10, 0},     {156.35, 4}, {4999.99, 8},
        {2500.0, 8},  {2499.99, 7},  {39.07, 1},  {39.072, 0},   {19.536, 1}, {19.535, 0}, {78.2, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zoomLevelFor(c.r, 10000.0), c.position) << "r = " << c.r;
    // Only the ratio counts: the same r from other heights.
    EXPECT_EQ(zoomLevelFor(0.3126, 10.0), 4);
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
