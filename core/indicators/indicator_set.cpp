/*
 * Gathers indicators from its sources in the order they were added, and sends each value request
 * to the source that offers the indicator. indicators() lists all sources on every call. It
 * rebuilds the id-to-source map only when some source hands back a list that shares no data with
 * the one seen last. sourceOf relists only for an id the map lacks. folderIndicators keeps one set
 * per cleaned absolute folder path for the whole run.
 */
#include "core/indicators/indicator_set.h"

#include "core/indicators/record_file_source.h"

#include <QDir>

#include <map>

void IndicatorSet::addSource(std::unique_ptr<IndicatorSource> source)
{
    sources_.push_back(std::move(source));
    // Clearing makes the next listing's size differ from lastListed_, so the id map is rebuilt
    // with the new source.
    lastListed_.clear();
}

QList<Indicator> IndicatorSet::indicators()
{
    QList<QList<Indicator>> listed;
    for (const auto& source : sources_)
        listed.append(source->indicators());
    // A source hands back the very list it kept while its data stays the same.
    const bool unchanged = listed.size() == lastListed_.size()
                           && std::equal(listed.cbegin(), listed.cend(), lastListed_.cbegin(),
                                         [](const auto& a, const auto& b) { return a.isSharedWith(b); });
    if (!unchanged) {
        offeredBy_.clear();
        for (std::size_t i = 0; i < sources_.size(); ++i)
            for (const Indicator& indicator : std::as_const(listed)[qsizetype(i)])
                offeredBy_.insert(indicator.id, sources_[i].get());
        lastListed_ = listed;
    }
    QList<Indicator> all;
    for (const QList<Indicator>& offered : std::as_const(listed))
        all.append(offered);
    return all;
}

IndicatorSource* IndicatorSet::sourceOf(const QString& id)
{
    // An unknown id costs one relisting; if it is still unknown, the lookup yields nullptr.
    if (!offeredBy_.contains(id))
        indicators();
    return offeredBy_.value(id);
}

std::optional<Indicator> IndicatorSet::find(const QString& id)
{
    for (const Indicator& indicator : indicators())
        if (indicator.id == id)
            return indicator;
    return std::nullopt;
}

std::vector<std::optional<double>> IndicatorSet::values(const Indicator& indicator,
                                                        const QList<MunicipalityEntry>& municipalities)
{
    if (IndicatorSource* source = sourceOf(indicator.id))
        return source->values(indicator, municipalities);
    // No source offers the indicator: one empty value per municipality.
    return std::vector<std::optional<double>>(municipalities.size());
}

std::optional<double> IndicatorSet::value(const Indicator& indicator, const QString& code)
{
    // Only the code is set; the source gets a one-entry list, so the single value is its front.
    MunicipalityEntry municipality;
    municipality.code = code;
    return values(indicator, {municipality}).front();
}

QList<ItemValue> IndicatorSet::itemValues(const Indicator& templ, const QString& code)
{
    // The first source with any sub-items answers; an empty list from all sources gives nothing.
    for (const auto& source : sources_)
        if (QList<ItemValue> items = source->itemValues(templ, code); !items.isEmpty())
            return items;
    return {};
}

IndicatorSet& folderIndicators(const QString& programFolder)
{
    static std::map<QString, std::unique_ptr<IndicatorSet>> sets;
    // Cleaning the absolute path lets differently written paths to the same folder share one set.
    std::unique_ptr<IndicatorSet>& set = sets[QDir::cleanPath(QDir(programFolder).absolutePath())];
    if (!set) {
        set = std::make_unique<IndicatorSet>();
        set->addSource(std::make_unique<RecordFileSource>(programFolder));
    }
    return *set;
}
