#include "core/report/municipality_summary.h"

#include "core/indicators/indicator_cells.h"
#include "core/records/record_file.h"
#include "core/records/record_index.h"
#include "core/session/panel_loader.h"
#include "core/sheets/sheet_model.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

const char* const kFigureIds[] = {"superficie_cultivada", "cabezas_ganado", "ejecucion_riesgo", "eventos_extremos"};
const char kCropTemplate[] = "superficie_cultivo";
const int kLargestCount = 3;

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

std::optional<double> numberAt(const SheetModel& sheet, const std::optional<CellRef>& cell)
{
    if (!cell || sheet.value(*cell).kind != CellValue::Kind::Number)
        return std::nullopt;
    return sheet.value(*cell).number;
}

const Indicator* catalogueEntry(const char* id)
{
    for (const Indicator& indicator : indicatorCatalogue())
        if (indicator.id == QLatin1String(id))
            return &indicator;
    return nullptr;
}

QList<std::pair<QString, double>> largestCrops(const SheetModel& sheet, const Indicator& templ)
{
    const QString prefix = templ.label.chopped(1);
    QList<std::pair<QString, double>> crops;
    for (const CellRef& cell : sheet.usedCells()) {
        if (cell.column != 1 || !sheet.text(cell).startsWith(prefix))
            continue;
        if (const std::optional<double> area = numberAt(sheet, CellRef{templ.column, cell.row}); area && *area > 0)
            crops.append({sheet.text(cell).mid(prefix.size()).trimmed(), *area});
    }
    std::stable_sort(crops.begin(), crops.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return crops.mid(0, kLargestCount);
}

} // namespace

QList<SummaryFigure> summarizeMunicipality(const QString& programFolder, const QString& code)
{
    MunicipalityTables tables(programFolder, code);
    QList<SummaryFigure> figures;
    for (const char* id : kFigureIds) {
        const Indicator* indicator = catalogueEntry(id);
        if (!indicator)
            continue;
        SummaryFigure figure{*indicator, std::nullopt, {}};
        if (const SheetModel* sheet = tables.table(indicator->fileName)) {
            figure.value = numberAt(*sheet, indicatorCell(*sheet, *indicator));
            if (const Indicator* crops = catalogueEntry(kCropTemplate);
                crops && crops->fileName == indicator->fileName && indicator->id == QLatin1String(kFigureIds[0]))
                figure.largest = largestCrops(*sheet, *crops);
        }
        figures.append(figure);
    }
    return figures;
}

QString figureText(const QLocale& locale, std::optional<double> value, const QString& unit)
{
    if (!value)
        return QStringLiteral("Sin datos");
    const QString digits = locale.toString(*value, 'f', std::floor(*value) == *value ? 0 : 2);
    return unit.isEmpty() ? digits : unit == QLatin1String("%") ? digits + QStringLiteral(" %") : digits + QLatin1Char(' ') + unit;
}
