#pragma once

#include "core/indicators/indicator_catalogue.h"
#include "core/records/file_stamp.h"
#include "core/map/municipality_directory.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

// The indicators of a data folder for all its municipalities, read by the same table writers
// that fill the tabs: a value is the number its tab shows in the indicator's cell.
class IndicatorReader {
public:
    // The folder holding bases/. Throws std::runtime_error when its municipality layer cannot be read.
    explicit IndicatorReader(const QString& programFolder);

    // The map layer's municipalities; values come in this order.
    const QList<MunicipalityEntry>& municipalities() const { return municipalities_; }

    // The catalogue with each template expanded into one indicator per label the data holds; each
    // indicator tells whether the folder is the generated sample.
    QList<Indicator> catalogue();
    std::optional<Indicator> find(const QString& id);

    // One value per municipality; none where the file or the record is missing, where the cell
    // holds no number ("s/d") or where the label is missing, except 0 for an item the record
    // does not list (a crop it does not grow). Kept until the record file changes.
    const std::vector<std::optional<double>>& values(const Indicator& indicator);

private:
    struct CachedValues {
        FileStamp stamp;
        std::vector<std::optional<double>> values;
    };
    QString pathOf(const QString& fileName) const;
    std::vector<std::optional<double>> readValues(const Indicator& indicator) const;
    QStringList templateLabels(const Indicator& templ) const;

    QString programFolder_;
    bool sampleData_;
    QList<MunicipalityEntry> municipalities_;
    QHash<QString, CachedValues> values_; // by indicator id
};
