/*
 * rankMunicipalities pairs municipalities with their values and sorts them by value, highest
 * first. Tied values share a position, ties are ordered by name, and missing values go last with
 * position 0. Shares are percentages of the total and are given only when the indicator has a
 * total. RankingModel shows the rows with locale-formatted values. RankingFilter sorts any column,
 * keeps missing rows last in both directions, and filters by department and by a name search that
 * ignores case, accents and surrounding spaces.
 */
#include "core/report/ranking_workbook.h"
#include "core/report/ranking_model.h"

#include <gtest/gtest.h>

namespace {

// Departments are spelled both with and without the accent, so matching "Potosí" must also accept
// "Potosi".
const QList<MunicipalityEntry> municipalities = {{"010101", "Sucre", "Chuquisaca"}, {"020101", "La Paz", "La Paz"},
                                                 {"050101", "Potosí", "Potosi"},    {"051201", "Uyuni", "Potosi"},
                                                 {"090101", "Cobija", "Pando"},     {"020203", "Huarina", "La Paz"}};

TEST(Ranking, OrdersByValueTiesShareAPositionAndTheMissingComeLast)
{
    Indicator indicator;
    indicator.hasTotal = true;
    // Traced: Cobija 50 is 1 and La Paz 30 is 2; Potosí and Sucre share 3 at 10, in name order.
    // Huarina and Uyuni have no value and follow with 0. Cobija's share is 50 of the total 100,
    // which is 50 %.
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
    // Filtering keeps the national positions; it does not renumber within the department.
    EXPECT_EQ(potosi, QStringList({"Potosí3", "Uyuni0"})) << "the layer's Potosi is Potosí; positions stay national";
    // An empty department name keeps all six rows.
    EXPECT_EQ(inDepartment(rows, {}).size(), 6);

    indicator.hasTotal = false;
    // Without a total there is no share, even though every value is present.
    EXPECT_FALSE(rankMunicipalities(indicator, municipalities, {10, 30, 10, 1, 50, 2})[0].share);
}

TEST(RankingTable, WritesCountsWithoutDecimalsInBolivianNumbers)
{
    Indicator indicator;
    indicator.hasTotal = true;
    RankingModel model; // no locale set: the program's, whatever the machine's
    // Every value is whole, so none gets decimals. The share is 3509 of 3525 = 99.546 %, which
    // shows as "99,55".
    model.setRanking(indicator, rankMunicipalities(indicator, municipalities, {3509, 3, std::nullopt, 0, 12, 1}));
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values << model.index(row, RankingModel::Value).data().toString();
    EXPECT_EQ(values, QStringList({"3.509", "12", "3", "1", "0", "Sin datos"}));
    EXPECT_EQ(model.index(0, RankingModel::Share).data().toString(), "99,55");
}

// The names down the filtered table, as its view would show them.
QStringList shownNames(const QAbstractItemModel& model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names << model.index(row, RankingModel::Municipality).data().toString();
    return names;
}

TEST(RankingTable, SortsEachColumnWithTheMissingLastAndFiltersByDepartmentAndName)
{
    Indicator indicator;
    indicator.hasTotal = true;
    indicator.unit = "ha";
    RankingModel model;
    model.setLocale(QLocale(QLocale::Spanish, QLocale::Bolivia));
    // Potosí's 1000.5 forces two decimals on every value, including the whole ones.
    model.setRanking(indicator, rankMunicipalities(indicator, municipalities, {10, 30, 1000.5, std::nullopt, 50, std::nullopt}));
    RankingFilter filter;
    filter.setSourceModel(&model);

    EXPECT_EQ(model.columnCount(), 5);
    EXPECT_EQ(model.headerData(RankingModel::Value, Qt::Horizontal, Qt::DisplayRole).toString(), "Valor (ha)");
    EXPECT_EQ(model.index(0, RankingModel::Value).data().toString(), "1.000,50");
    EXPECT_EQ(model.index(1, RankingModel::Value).data().toString(), "50,00") << "one fraction: two decimals for all";
    EXPECT_EQ(model.index(5, RankingModel::Value).data().toString(), "Sin datos");
    // A row without a value has no position at all, an invalid QVariant, rather than a 0.
    EXPECT_FALSE(model.index(5, RankingModel::Position).data().isValid());

    const struct {
        RankingModel::Column column;
        Qt::SortOrder order;
        QStringList names;
    } sorts[] = {
        {RankingModel::Position, Qt::AscendingOrder, {"Potosí", "Cobija", "La Paz", "Sucre", "Huarina", "Uyuni"}},
        {RankingModel::Position, Qt::DescendingOrder, {"Sucre", "La Paz", "Cobija", "Potosí", "Huarina", "Uyuni"}},
        {RankingModel::Value, Qt::AscendingOrder, {"Sucre", "La Paz", "Cobija", "Potosí", "Huarina", "Uyuni"}},
        {RankingModel::Share, Qt::DescendingOrder, {"Potosí", "Cobija", "La Paz", "Sucre", "Huarina", "Uyuni"}},
        {RankingModel::Municipality, Qt::AscendingOrder, {"Cobija", "Huarina", "La Paz", "Potosí", "Sucre", "Uyuni"}},
    };
    // In each sort, including descending by position, Huarina and Uyuni stay at the bottom; only
    // sorting by name puts them in their alphabetical place.
    for (const auto& sort : sorts) {
        filter.sort(sort.column, sort.order);
        EXPECT_EQ(shownNames(filter), sort.names) << sort.column << " " << sort.order;
    }

    filter.sort(RankingModel::Position, Qt::AscendingOrder);
    filter.setDepartment("Potosí");
    EXPECT_EQ(shownNames(filter), QStringList({"Potosí", "Uyuni"})) << "the layer's Potosi is Potosí";
    // The search text is trimmed and compared without regard to case or accents, so "  POTOSI "
    // finds only Potosí.
    filter.setSearchText("  POTOSI ");
    EXPECT_EQ(shownNames(filter), QStringList({"Potosí"}));
    filter.setDepartment({});
    filter.setSearchText("a");
    // Only Cobija, La Paz and Huarina contain an "a"; they keep the position order, with the
    // valueless Huarina last.
    EXPECT_EQ(shownNames(filter), QStringList({"Cobija", "La Paz", "Huarina"}));
}

} // namespace
