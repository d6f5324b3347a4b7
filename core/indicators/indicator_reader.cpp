/*
 * Reads indicator values for every municipality by running the same table writers that fill the
 * tabs, one sheet per municipality record. forEachTable drives that loop. readValues takes each
 * sheet's value through recordValue, and values caches the result per indicator id against the
 * record file's stamp. templateLabels collects the column-1 labels that catalogue uses to expand
 * templates. find answers plain ids straight from the catalogue and expands the whole catalogue
 * only for ids containing a colon.
 */
#include "core/indicators/indicator_reader.h"

#include "core/indicators/indicator_cells.h"
#include "core/records/data_folder.h"
#include "core/records/record_file.h"
#include "core/records/record_index.h"
#include "core/sheets/table_step.h"
#include "core/sheets/sheet_model.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

// Runs the file's table for each municipality found in it, on a sheet of its own from row 1
// as the tab's first table, and hands the sheet over.
template <class Visit>
void forEachTable(const QString& path, const QString& fileName, const QList<MunicipalityEntry>& municipalities,
                  Visit visit)
{
    const TableWriter write = tableWriterFor(fileName);
    // Without a writer for the file name, or without a regular file at the path, visit is never
    // called, so callers keep their defaults: no values, no labels.
    if (!write || !QFileInfo(path).isFile())
        return;
    RecordFile file(path);
    RecordIndexCache& indexes = sharedRecordIndexes();
    SheetModel sheet;
    const QString noName;
    for (qsizetype i = 0; i < municipalities.size(); ++i) {
        const std::optional<int> record = indexes.findMunicipalityRecord(file, municipalities[i].code);
        // A municipality without a record in the file is skipped, so its slot keeps no value.
        if (!record)
            continue;
        // One sheet is reused for every municipality, so clearing it keeps one record's cells out
        // of the next one's table.
        sheet.clearAll();
        int row = 1;
        TableContext context{sheet, file, *record, noName, row};
        write(context);
        // visit gets the index into municipalities, so results land in the same order as the map
        // layer.
        visit(i, sheet);
    }
}

} // namespace

IndicatorReader::IndicatorReader(const QString& programFolder)
    : programFolder_(programFolder), sampleData_(isSampleDataFolder(programFolder)),
      municipalities_(readMunicipalityDirectory(programFolder))
{
}

QString IndicatorReader::pathOf(const QString& fileName) const
{
    return QDir(programFolder_).filePath(QStringLiteral("bases/") + fileName);
}

std::vector<std::optional<double>> IndicatorReader::readValues(const Indicator& indicator) const
{
    // Sized to the municipality list up front, so every slot starts with no value and a skipped or
    // unread municipality stays that way.
    std::vector<std::optional<double>> values(municipalities_.size());
    try {
        forEachTable(pathOf(indicator.fileName), indicator.fileName, municipalities_,
                     [&](qsizetype i, const SheetModel& sheet) { values[i] = recordValue(sheet, indicator); });
    } catch (const std::exception&) {
        // A damaged file stops its tab's load; here it leaves the municipalities after it without a value.
    }
    return values;
}

const std::vector<std::optional<double>>& IndicatorReader::values(const Indicator& indicator)
{
    const FileStamp stamp = fileStamp(pathOf(indicator.fileName));
    CachedValues& cached = values_[indicator.id];
    // A changed file stamp forces a re-read. So does a cached vector whose size no longer matches
    // the municipality list.
    if (cached.stamp != stamp || cached.values.size() != std::size_t(municipalities_.size()))
        cached = {stamp, readValues(indicator)};
    return cached.values;
}

QStringList IndicatorReader::templateLabels(const Indicator& templ) const
{
    // Drops the label's last character to get the prefix that column-1 texts must start with.
    const QString prefix = templ.label.chopped(1);
    // A set, so a label found in many municipalities' tables counts once.
    QSet<QString> labels;
    try {
        forEachTable(pathOf(templ.fileName), templ.fileName, municipalities_, [&](qsizetype, const SheetModel& sheet) {
            for (const CellRef& cell : sheet.usedCells())
                if (cell.column == 1 && sheet.text(cell).startsWith(prefix))
                    labels.insert(sheet.text(cell));
        });
    } catch (const std::exception&) {
        // The labels found before a damaged record stay.
    }
    QStringList sorted(labels.begin(), labels.end());
    // Spanish collation, so accented labels sort as in the tabs rather than by code point.
    QCollator collator{QLocale(QLocale::Spanish)};
    std::sort(sorted.begin(), sorted.end(), collator);
    return sorted;
}

QList<Indicator> IndicatorReader::catalogue()
{
    QList<Indicator> expanded;
    for (const Indicator& indicator : indicatorCatalogue()) {
        // A plain indicator passes through unchanged; a template is replaced by one indicator per
        // label its file's tables hold, in sorted label order.
        if (!indicator.isTemplate()) {
            expanded.append(indicator);
            continue;
        }
        for (const QString& label : templateLabels(indicator))
            expanded.append(fromTemplate(indicator, label));
    }
    // The sample-data flag goes on every entry, expanded or not.
    for (Indicator& indicator : expanded)
        indicator.sampleData = sampleData_;
    return expanded;
}

std::optional<Indicator> IndicatorReader::find(const QString& id)
{
    // A plain catalogue id is answered without reading any record file.
    if (const Indicator* entry = catalogueEntry(id); entry && !entry->isTemplate()) {
        Indicator found = *entry;
        found.sampleData = sampleData_;
        return found;
    }
    // An id without a colon stops here, sparing the catalogue() pass that runs every
    // municipality's table for each template.
    if (!id.contains(QLatin1Char(':')))
        return std::nullopt;
    for (const Indicator& indicator : catalogue())
        if (indicator.id == id)
            return indicator;
    return std::nullopt;
}
