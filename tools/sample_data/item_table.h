#pragma once

#include "record_file_writer.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace sample_data {

// A table of category rows, each followed by its sub-item rows ("- name"). A category row
// shows the sum or the weighted mean of its sub-items, column by column.
class ItemTable {
public:
    struct Column {
        int decimals;           // 0 for whole numbers, 2 for amounts and rates
        int weightedBy = -1;    // -1: the category shows the sum; else the mean weighted by that column
    };

    explicit ItemTable(std::vector<Column> columns) : columns_(std::move(columns)) {}

    void addCategory(const QString& name) { groups_.push_back({name, {}}); }
    // Values are rounded to the column's decimals as they are added, so that totals match.
    void addItem(const QString& name, std::vector<double> values);

    bool isEmpty() const;
    enum class KeyRecord { KeyOnly, WithTotals };
    // Writes the municipality record and the rows; categories without items are left out.
    void writeBlock(RecordFileWriter& file, const QString& key, KeyRecord keyRecord = KeyRecord::KeyOnly) const;

private:
    struct Line {
        QString name;
        std::vector<double> values;
    };
    struct Group {
        QString category;
        std::vector<Line> items;
    };

    QStringList format(const QString& label, const std::vector<double>& values) const;
    std::vector<double> combine(const std::vector<Line>& items) const;

    std::vector<Column> columns_;
    std::vector<Group> groups_;
};

} // namespace sample_data
