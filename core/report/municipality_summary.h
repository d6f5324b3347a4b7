#pragma once

#include "core/indicators/indicator_catalogue.h"

class SheetModel;
#include <QList>
#include <QLocale>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

// One key figure of a municipality: an indicator's value as its tab shows it, with the table's source.
struct SummaryFigure {
    Indicator indicator;
    std::optional<double> value;
    QList<std::pair<QString, double>> largest; // the largest parts, such as the three largest crops
};

// What the data tabs hold for a municipality, in brief: cultivated area with the three largest
// crops, head count, the risk budget's execution and the extreme events. A figure whose file or
// record is missing, or whose cell holds no number, has no value.
QList<SummaryFigure> summarizeMunicipality(const QString& programFolder, const QString& code);
// The same from tables already written: tableOf gives the sheet holding a record file's table, or null.
QList<SummaryFigure> summarizeTables(const std::function<const SheetModel*(const QString& fileName)>& tableOf);

// A figure's value as people read it: the locale's digits (none for a whole number) and the
// unit, or "Sin datos".
QString figureText(const QLocale& locale, std::optional<double> value, const QString& unit);
// The figure's largest parts with their values, "Maní 430 ha; Papa 120 ha", all with the same decimals.
QString largestPartsText(const QLocale& locale, const SummaryFigure& figure);
