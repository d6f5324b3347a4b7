/*
 * Builds tables of categories and sub-items and writes them as record blocks. addItem rounds
 * values into the most recent category, combine sums or takes a weighted mean of a column, and
 * writeBlock writes the municipality line followed by each non-empty category's total row and its
 * item rows. A category must be added before any item.
 */
#include "item_table.h"

#include <cmath>
#include <stdexcept>

namespace sample_data {

namespace {

double rounded(double v, int decimals)
{
    // Only zero and non-zero are told apart: any non-zero decimals value rounds to two places.
    const double scale = decimals == 0 ? 1 : 100;
    return std::round(v * scale) / scale;
}

} // namespace

void ItemTable::addItem(const QString& name, std::vector<double> values)
{
    if (groups_.empty() || values.size() != columns_.size())
        throw std::logic_error("item without category, or with the wrong number of values");
    for (size_t c = 0; c < values.size(); ++c)
        values[c] = rounded(values[c], columns_[c].decimals);
    groups_.back().items.push_back({"- " + name, std::move(values)});
}

bool ItemTable::isEmpty() const
{
    for (const Group& g : groups_)
        if (!g.items.empty())
            return false;
    return true;
}

std::vector<double> ItemTable::combine(const std::vector<Line>& items) const
{
    std::vector<double> result(columns_.size(), 0.0);
    for (size_t c = 0; c < columns_.size(); ++c) {
        const int w = columns_[c].weightedBy;
        double total = 0, weight = 0;
        for (const Line& item : items) {
            // A weighted column sums value × weight and divides by the summed weights. Example: 10
            // head at 30 Bs and 30 head at 34 Bs give (300 + 1020) / 40 = 33.00.
            total += w < 0 ? item.values[c] : item.values[c] * item.values[w];
            weight += w < 0 ? 1 : item.values[w];
        }
        // A weighted column with zero total weight shows 0 instead of dividing by zero. The result
        // is rounded again so that the category row has the column's decimals.
        result[c] = rounded(w < 0 ? total : (weight > 0 ? total / weight : 0), columns_[c].decimals);
    }
    return result;
}

QStringList ItemTable::format(const QString& label, const std::vector<double>& values) const
{
    QStringList fields{label};
    for (size_t c = 0; c < values.size(); ++c)
        fields << QString::number(values[c], 'f', columns_[c].decimals);
    return fields;
}

void ItemTable::writeBlock(RecordFileWriter& file, const QString& key, KeyRecord keyRecord) const
{
    // WithTotals puts the combination of every item, across all categories, on the key's own line.
    if (keyRecord == KeyRecord::WithTotals) {
        std::vector<Line> all;
        for (const Group& g : groups_)
            all.insert(all.end(), g.items.begin(), g.items.end());
        file.addMunicipality(format(key, combine(all)));
    } else {
        file.addMunicipality({key});
    }
    for (const Group& g : groups_) {
        if (g.items.empty())
            continue;
        file.addItem(format(g.category, combine(g.items)));
        for (const Line& item : g.items)
            file.addItem(format(item.name, item.values));
    }
}

} // namespace sample_data
