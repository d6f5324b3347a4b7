#pragma once

#include "core/indicators/indicator_source.h"

#include <QHash>

#include <memory>
#include <vector>

// Every indicator the program offers, from all its sources: the one place the map, the ranking,
// the fact sheet, the printed profile and ruvel-informe ask for indicators and their values.
class IndicatorSet {
public:
    IndicatorSet() = default;
    IndicatorSet(const IndicatorSet&) = delete;
    IndicatorSet& operator=(const IndicatorSet&) = delete;

    void addSource(std::unique_ptr<IndicatorSource> source);

    // The sources' indicators in their order, templates expanded.
    QList<Indicator> indicators();
    // An offered indicator; nothing for an unknown id or a template's.
    std::optional<Indicator> find(const QString& id);

    // One value per municipality, in their order, from the source that offers the indicator;
    // none for all when no source offers it. Throws MissingFieldError as the source does.
    std::vector<std::optional<double>> values(const Indicator& indicator, const QList<MunicipalityEntry>& municipalities);
    std::optional<double> value(const Indicator& indicator, const QString& code);
    // A template's sub-items with a value above zero for one municipality, in the data's order.
    QList<ItemValue> itemValues(const Indicator& templ, const QString& code);

private:
    IndicatorSource* sourceOf(const QString& id);

    std::vector<std::unique_ptr<IndicatorSource>> sources_;
    QHash<QString, IndicatorSource*> offeredBy_; // as the last listing found them
    QList<QList<Indicator>> lastListed_;
};

// The indicators of a data folder (the folder holding bases/), one set per folder for the
// whole program, so that every caller shares what was read.
IndicatorSet& folderIndicators(const QString& programFolder);
