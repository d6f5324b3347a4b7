#include "core/report/municipality_summary.h"

#include "core/indicators/indicator_cells.h"
#include "core/records/record_file.h"
#include "core/records/record_index.h"
#include "core/sheets/table_step.h"
#include "core/sheets/sheet_model.h"
#include "core/text/number_text.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <array>
#include <memory>

namespace {

const char* const kFigureIds[] = {"superficie_cultivada", "cabezas_ganado", "ejecucion_riesgo", "eventos_extremos"};
const char kCropTemplate[] = "superficie_cultivo";
const int kLargestCount = 3;

QString withUnit(const QString& digits, const QString& unit)
{
    if (unit.isEmpty())
        return digits;
    return unit == QLatin1String("%") ? digits + QStringLiteral(" %") : digits + QLatin1Char(' ') + unit;
}

// Each record file's table for one municipality, written once on a sheet of its own.
class MunicipalityTables {
public:
    MunicipalityTables(const QString& programFolder, const QString& code) : folder_(programFolder), code_(code) {}

    const SheetModel* table(const QString& fileName)
    {
        if (!tables_.contains(fileName))
            tables_.insert(fileName, write(fileName));
        return tables_.value(fileName).get();
    }

private:
    std::shared_ptr<SheetModel> write(const QString& fileName) const
    {
        const QString path = QDir(folder_).filePath(QStringLiteral("bases/") + fileName);
        const TableWriter writer = tableWriterFor(fileName);
        if (!writer || !QFileInfo(path).isFile())
            return nullptr;
        try {
            RecordFile file(path);
            const std::optional<int> record = sharedRecordIndexes().findMunicipalityRecord(file, code_);
            if (!record)
                return nullptr;
            auto sheet = std::make_shared<SheetModel>();
            int row = 1;
            const QString noName;
            TableContext context{*sheet, file, *record, noName, row};
            writer(context);
            return sheet;
        } catch (const std::exception&) {
            return nullptr; // a damaged file: its figures have no value, as its tab shows none
        }
    }

    QString folder_;
    QString code_;
    QHash<QString, std::shared_ptr<SheetModel>> tables_;
};

} // namespace

QList<SummaryFigure> summarizeTables(const std::function<const SheetModel*(const QString& fileName)>& tableOf)
{
    const Indicator* crops = catalogueEntry(QString::fromLatin1(kCropTemplate));
    QList<SummaryFigure> figures;
    for (const char* id : kFigureIds) {
        const Indicator* indicator = catalogueEntry(QString::fromLatin1(id));
        if (!indicator)
            continue;
        SummaryFigure figure{*indicator, std::nullopt, {}};
        if (const SheetModel* sheet = tableOf(indicator->fileName)) {
            figure.value = indicatorValue(*sheet, *indicator);
            if (crops && indicator->id == QLatin1String(kFigureIds[0])) {
                QList<std::pair<QString, double>> largest = templateValues(*sheet, *crops);
                std::stable_sort(largest.begin(), largest.end(),
                                 [](const auto& a, const auto& b) { return a.second > b.second; });
                figure.largest = largest.mid(0, kLargestCount);
            }
        }
        figures.append(figure);
    }
    return figures;
}

QList<SummaryFigure> summarizeMunicipality(const QString& programFolder, const QString& code)
{
    MunicipalityTables tables(programFolder, code);
    return summarizeTables([&tables](const QString& fileName) { return tables.table(fileName); });
}

QString figureText(const QLocale& locale, std::optional<double> value, const QString& unit)
{
    if (!value)
        return QStringLiteral("Sin datos");
    return withUnit(numberText(*value, decimalsFor(std::array{*value}), locale), unit);
}

QString largestPartsText(const QLocale& locale, const SummaryFigure& figure)
{
    std::vector<double> values;
    for (const auto& part : figure.largest)
        values.push_back(part.second);
    const int decimals = decimalsFor(values);
    QStringList parts;
    for (const auto& [name, value] : figure.largest)
        parts << name + QLatin1Char(' ') + withUnit(numberText(value, decimals, locale), figure.indicator.unit);
    return parts.join(QStringLiteral("; "));
}
