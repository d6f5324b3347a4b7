#include "core/report/ranking.h"

#include <gtest/gtest.h>

namespace {

TEST(Ranking, OrdersByValueTiesShareAPositionAndTheMissingComeLast)
{
    Indicator indicator;
    indicator.hasTotal = true;
    const QList<MunicipalityEntry> municipalities = {{"010101", "Sucre", "Chuquisaca"},
                                                     {"020101", "La Paz", "La Paz"},
                                                     {"050101", "Potosí", "Potosi"},
                                                     {"051201", "Uyuni", "Potosi"},
                                                     {"090101", "Cobija", "Pando"},
                                                     {"020203", "Huarina", "La Paz"}};
    const QList<RankingRow> rows =
        rankMunicipalities(indicator, municipalities, {10, 30, 10, std::nullopt, 50, std::nullopt});
    QStringList order;
    QList<int> positions;
    for (const RankingRow& row : rows) {
        order << row.municipality.name;
        positions << row.position;
    }
    EXPECT_EQ(order, QStringList({"Cobija", "La Paz", "Potosí", "Sucre", "Huarina", "Uyuni"}));
    EXPECT_EQ(positions, QList<int>({1, 2, 3, 3, 0, 0}));
    EXPECT_DOUBLE_EQ(*rows[0].share, 50.0);
    EXPECT_FALSE(rows[4].share);

    QStringList potosi;
    for (const RankingRow& row : inDepartment(rows, "Potosí"))
        potosi << row.municipality.name + QString::number(row.position);
    EXPECT_EQ(potosi, QStringList({"Potosí3", "Uyuni0"})) << "the layer's Potosi is Potosí; positions stay national";
    EXPECT_EQ(inDepartment(rows, {}).size(), 6);

    indicator.hasTotal = false;
    EXPECT_FALSE(rankMunicipalities(indicator, municipalities, {10, 30, 10, 1, 50, 2})[0].share);
}

} // namespace
