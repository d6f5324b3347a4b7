#pragma once

#include "core/indicators/indicator_source.h"
#include "core/records/file_stamp.h"

#include <QHash>

// The catalogue's indicators read from the record files of a data folder's bases/: each value
// the field the record schema names, of the municipality record or of an item record. Values
// are kept per indicator and the expanded catalogue per data change, until a file changes.
class RecordFileSource : public IndicatorSource {
public:
    explicit RecordFileSource(const QString& programFolder);

    QList<Indicator> indicators() override;
    // None where the file or the municipality's record is missing or the field holds no number;
    // 0 for an item the municipality's block does not list where the catalogue says so. An item
    // listed twice counts once: the sum where a total makes sense, else the first.
    std::vector<std::optional<double>> values(const Indicator& indicator,
                                              const QList<MunicipalityEntry>& municipalities) override;
    QList<ItemValue> itemValues(const Indicator& templ, const QString& code) override;

private:
    struct Listing {
        QHash<QString, FileStamp> stamps; // of the files whose sub-items the templates list
        QList<Indicator> indicators;
    };
    struct CachedValues {
        FileStamp stamp;
        QHash<QString, std::optional<double>> byCode;
        // The last answer, for the same municipalities asked again (the map's, each time).
        QStringList lastCodes;
        std::vector<std::optional<double>> lastValues;
    };
    QString pathOf(const QString& fileName) const;
    bool listingIsCurrent() const;
    QStringList subItemNames(const Indicator& templ) const;
    void readValues(const Indicator& indicator, const QStringList& codes, CachedValues& into) const;

    QString programFolder_;
    bool sampleData_;
    std::optional<Listing> listing_;
    QHash<QString, CachedValues> values_; // by indicator id
};
