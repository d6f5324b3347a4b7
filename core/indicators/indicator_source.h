#pragma once

#include "core/indicators/indicator_catalogue.h"
#include "core/map/municipality_directory.h"

#include <QList>
#include <QString>

#include <optional>
#include <vector>

// A sub-item's value in one municipality, named without its template's prefix ("Maíz").
struct ItemValue {
    QString name;
    double value = 0;
    friend bool operator==(const ItemValue&, const ItemValue&) = default;
};

// Where indicators come from: the record files today; any other kind of data can be one more.
class IndicatorSource {
public:
    virtual ~IndicatorSource() = default;

    // What it offers, each template expanded into one indicator per sub-item its data lists.
    virtual QList<Indicator> indicators() = 0;

    // One value per municipality, in their order; none where the data has no number for it.
    // Throws MissingFieldError when the data lacks the field the indicator reads.
    virtual std::vector<std::optional<double>> values(const Indicator& indicator,
                                                      const QList<MunicipalityEntry>& municipalities) = 0;

    // The sub-items of one of its templates that a municipality has a number above zero for, in
    // the data's order; nothing for a template it does not offer.
    virtual QList<ItemValue> itemValues(const Indicator& templ, const QString& code) = 0;
};
