/*
 * Reads indicator values from the record files in the bases/ folder under the program folder, and
 * caches both the catalogue expanded from templates and each indicator's values by municipality
 * code. indicators() turns each template entry into one indicator per sub-item name found in its
 * file, and keeps that listing until a template file's stamp changes. values() calls readValues
 * only for codes it has not cached, and clears an indicator's cache when its file's stamp changes.
 * readValues finds each municipality's record through the shared record index, then reads the
 * field from that record or from the matching item records; itemValues lists a template's items
 * for one municipality.
 */
#include "core/indicators/record_file_source.h"

#include "core/records/data_folder.h"
#include "core/records/record_file.h"
#include "core/records/record_index.h"
#include "core/records/record_schema.h"
#include "core/sheets/sheet_formula.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStringEncoder>

#include <algorithm>

namespace {

// Decodes the record's first field and normalises it with itemKeyOf, so it can be compared with
// the itemKeyOf of an indicator's item name.
QString itemKey(QByteArrayView record)
{
    return itemKeyOf(decodeWindows1252(recordFieldBytes(record, 0)));
}

// The number a field holds; a sum counts an empty field as 0 and has no value if any field
// holds text that is no number ("s/d"), as the tab's formula does.
template <class FieldText>
std::optional<double> fieldValue(FieldText text, const QList<int>& indexes, bool sum)
{
    double total = 0;
    // Example: with sum set and fields "", "3", "4.5", the empty field is skipped and the result
    // is 7.5. Without sum, an empty field goes to parseNumber like any other. With no indexes the
    // result is 0, not none.
    for (int index : indexes) {
        const QString field = text(index);
        if (sum && field.isEmpty())
            continue;
        const std::optional<double> number = sheet_formula::parseNumber(field);
        if (!number)
            return std::nullopt;
        total += *number;
    }
    return total;
}

auto rawText(QByteArrayView record)
{
    // The lambda copies the view, not the bytes, so it must only be called while the record's
    // bytes still exist. A field is decoded only when fieldValue asks for it.
    return [record](int k) { return decodeWindows1252(recordFieldBytes(record, k)); };
}

// Two records of one item in one block: both count where a total makes sense, else the first.
void combine(std::optional<double>& into, std::optional<double> value, bool additive, bool first)
{
    // Example with additive set: values 2, none, 5 give 2, then 2 (none is skipped), then 7.
    // Without additive the result stays 2. If the first value is none and a later one is 3,
    // value_or turns the result into 0 + 3 = 3.
    if (first)
        into = value;
    else if (additive && value)
        into = into.value_or(0) + *value;
}

} // namespace

// Whether the folder holds sample data is decided once here, and indicators() copies it into every
// indicator it lists.
RecordFileSource::RecordFileSource(const QString& programFolder)
    : programFolder_(programFolder), sampleData_(isSampleDataFolder(programFolder))
{
}

QString RecordFileSource::pathOf(const QString& fileName) const
{
    return QDir(programFolder_).filePath(QStringLiteral("bases/") + fileName);
}

bool RecordFileSource::listingIsCurrent() const
{
    // With no listing yet, indicators() must build one.
    if (!listing_)
        return false;
    // Only template files have stamps, so a change to a non-template entry's file does not rebuild
    // the listing.
    for (auto [fileName, stamp] : listing_->stamps.asKeyValueRange())
        if (fileStamp(pathOf(fileName)) != stamp)
            return false;
    return true;
}

QStringList RecordFileSource::subItemNames(const Indicator& templ) const
{
    const QString path = pathOf(templ.fileName);
    const QString prefix = templ.templatePrefix();
    // A set, so a name found on many records appears only once.
    QSet<QString> names;
    if (QFileInfo(path).isFile()) {
        try {
            RecordFile file(path);
            file.visitRecords(2, [&](int, QByteArrayView record) {
                // Only the first field is looked at. A key containing MUNICIPIO is skipped. Other
                // keys give a name only when they start with the template's prefix; the prefix is
                // cut off and spaces are trimmed.
                const QByteArrayView key = recordFieldBytes(record, 0);
                if (!key.contains(QByteArrayView("MUNICIPIO"))) {
                    const QString text = decodeWindows1252(key);
                    if (text.startsWith(prefix))
                        names.insert(text.mid(prefix.size()).trimmed());
                }
                return true;
            });
        } catch (const std::exception&) {
            // The names found before a damaged record stay.
        }
    }
    // The set's order is arbitrary. The Spanish collator sorts accented names by letter rather
    // than by code point.
    QStringList sorted(names.begin(), names.end());
    QCollator collator{QLocale(QLocale::Spanish)};
    std::sort(sorted.begin(), sorted.end(), collator);
    return sorted;
}

QList<Indicator> RecordFileSource::indicators()
{
    // A current listing is returned as it is, without rereading any file.
    if (listingIsCurrent())
        return listing_->indicators;
    Listing listing;
    QSet<QString> ids;
    // Non-template entries pass through unchanged. Each template adds its file's stamp and one
    // expanded indicator per sub-item name, in the names' sorted order.
    for (const Indicator& entry : indicatorCatalogue()) {
        if (!entry.isTemplate()) {
            listing.indicators.append(entry);
            continue;
        }
        // The stamp is taken before the names are read, so a file changed during the read fails
        // the stamp check on the next call.
        listing.stamps.insert(entry.fileName, fileStamp(pathOf(entry.fileName)));
        for (const QString& name : subItemNames(entry)) {
            Indicator expanded = fromTemplate(entry, name);
            // Names that fold alike ("Maíz", "Maiz") would give one id twice: the first stays.
            if (!ids.contains(expanded.id)) {
                ids.insert(expanded.id);
                listing.indicators.append(expanded);
            }
        }
    }
    // This runs after the loop, so plain and expanded entries both get the flag.
    for (Indicator& indicator : listing.indicators)
        indicator.sampleData = sampleData_;
    // The listing is stored only once it is fully built.
    listing_ = listing;
    return listing_->indicators;
}

void RecordFileSource::readValues(const Indicator& indicator, const QStringList& codes, CachedValues& into) const
{
    // Every requested code starts as none. A code whose municipality record is not found, or one
    // that a failed read never reached, is cached as having no value and is not read again.
    for (const QString& code : codes)
        into.byCode.insert(code, std::nullopt);
    const QString path = pathOf(indicator.fileName);
    const RecordField* field = recordField(indicator.fileName, indicator.field);
    // A field the schema does not know, or a missing file, leaves every code at none.
    if (!field || !QFileInfo(path).isFile())
        return;
    const QList<int> indexes = fieldIndexes(*field);
    try {
        RecordFile file(path);
        // The catch below rethrows MissingFieldError but swallows every other exception.
        requireField(file.read(1), *field);
        RecordIndexCache& index = sharedRecordIndexes();
        // Several codes can share one municipality record; grouping them means each record is read
        // only once.
        QHash<int, QStringList> codesAt; // municipality record -> the codes found there
        for (const QString& code : codes)
            if (const std::optional<int> m = index.findMunicipalityRecord(file, code))
                codesAt[*m].append(code);
        const QList<int> records = codesAt.keys();
        // Without an item, the value is the field of the municipality record itself.
        if (indicator.item.isEmpty()) {
            for (int m : records) {
                const Record record = file.read(m);
                const std::optional<double> value =
                    fieldValue([&record](int k) { return record[k]; }, indexes, field->isSum());
                for (const QString& code : codesAt.value(m))
                    into.byCode[code] = value;
            }
            return;
        }
        const QString item = itemKeyOf(indicator.item);
        // Most item records are other items: their raw key lacks the name, and is never decoded.
        QStringEncoder encoder("windows-1252");
        // The raw search looks for the name without a leading "- ". The decoded key is still
        // compared with the full item, so this filter only discards records and never decides a
        // match by itself.
        const QByteArray name = encoder.encode(item.startsWith(QLatin1String("- ")) ? item.mid(2) : item);
        QHash<int, std::optional<double>> found;
        QSet<int> seen;
        file.visitItemRecords(records, [&](int m, QByteArrayView record, bool) {
            if (!recordFieldBytes(record, 0).contains(name) || itemKey(record) != item)
                return;
            // seen marks the municipalities where the item was found. The first match sets the
            // value; later matches add to it only when the indicator has a total.
            const bool first = !seen.contains(m);
            seen.insert(m);
            combine(found[m], fieldValue(rawText(record), indexes, field->isSum()), indicator.hasTotal, first);
        });
        for (int m : records) {
            // An item missing from a municipality's block gives 0 when missingItemIsZero is set,
            // and none otherwise. An item that was found but whose field is not a number stays
            // none even with that flag.
            const std::optional<double> value =
                seen.contains(m) ? found.value(m) : (indicator.missingItemIsZero ? std::optional<double>(0) : std::nullopt);
            for (const QString& code : codesAt.value(m))
                into.byCode[code] = value;
        }
    } catch (const MissingFieldError&) {
        // The error reaches values(), which then drops the indicator's whole cache entry.
        throw;
    } catch (const std::exception&) {
        // A damaged file stops its tab's load; here it leaves the municipalities not yet read without a value.
    }
}

std::vector<std::optional<double>> RecordFileSource::values(const Indicator& indicator,
                                                            const QList<MunicipalityEntry>& municipalities)
{
    // The stamp is read on every call; when it changes the cache is emptied, so values are reread
    // only after the file changes.
    const FileStamp stamp = fileStamp(pathOf(indicator.fileName));
    CachedValues& cached = values_[indicator.id];
    if (cached.stamp != stamp)
        cached = {stamp, {}};
    // Codes are compared in order. The same municipalities in a different order miss this
    // shortcut, but are still served from byCode without reading the file.
    const bool sameAsLast = cached.lastCodes.size() == municipalities.size()
                            && std::equal(municipalities.begin(), municipalities.end(), cached.lastCodes.begin(),
                                          [](const MunicipalityEntry& m, const QString& code) { return m.code == code; });
    if (sameAsLast)
        return cached.lastValues;
    QStringList codes;
    QStringList missing;
    for (const MunicipalityEntry& municipality : municipalities) {
        codes.append(municipality.code);
        if (!cached.byCode.contains(municipality.code))
            missing.append(municipality.code);
    }
    // Only codes never asked for before are read. Codes cached as none are not retried until the
    // stamp changes.
    if (!missing.isEmpty()) {
        try {
            readValues(indicator, missing, cached);
        } catch (...) {
            // The whole entry is removed, so the codes readValues had set to none are not kept,
            // and the next call reads the file again.
            values_.remove(indicator.id);
            throw;
        }
    }
    std::vector<std::optional<double>> values;
    values.reserve(municipalities.size());
    for (const QString& code : codes)
        values.push_back(cached.byCode.value(code));
    cached.lastCodes = codes;
    cached.lastValues = values;
    return values;
}

QList<ItemValue> RecordFileSource::itemValues(const Indicator& templ, const QString& code)
{
    const QString path = pathOf(templ.fileName);
    const RecordField* field = recordField(templ.fileName, templ.field);
    // Only a template that is in the catalogue, has a known field and has an existing file is
    // read; anything else gives an empty list.
    if (!templ.isTemplate() || !field || !QFileInfo(path).isFile() || !catalogueEntry(templ.id))
        return {};
    const QString prefix = templ.templatePrefix();
    const QList<int> indexes = fieldIndexes(*field);
    QList<ItemValue> items;
    // Unlike readValues, this function does not catch read errors, so they reach the caller.
    RecordFile file(path);
    requireField(file.read(1), *field);
    const std::optional<int> m = sharedRecordIndexes().findMunicipalityRecord(file, code);
    // An unknown municipality code gives no items.
    if (!m)
        return {};
    file.visitItemRecords({*m}, [&](int, QByteArrayView record, bool) {
        const QString key = itemKey(record);
        const std::optional<double> value = fieldValue(rawText(record), indexes, field->isSum());
        // Keys outside the template's prefix are left out, as are items whose value is not a
        // number or is 0 or less.
        if (!key.startsWith(prefix) || !value || *value <= 0)
            return;
        const QString name = key.mid(prefix.size());
        // The linear search keeps items in the order first seen. Example: values 4 then 6 for the
        // same name give 10 when the template has a total, and 4 otherwise.
        const auto same = std::find_if(items.begin(), items.end(), [&](const ItemValue& item) { return item.name == name; });
        if (same == items.end())
            items.append({name, *value});
        else if (templ.hasTotal)
            same->value += *value;
    });
    return items;
}
