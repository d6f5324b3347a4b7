#pragma once

#include "core/indicators/indicator_catalogue.h"

class IndicatorSet;
#include <QList>
#include <QLocale>
#include <QString>

#include <optional>
#include <utility>

// One key figure of a municipality: an indicator's value as its tab shows it, with the table's source.
struct SummaryFigure {
    Indicator indicator;
    std::optional<double> value;
    QList<std::pair<QString, double>> largest; // the largest parts, such as the three largest crops
    QString problem; // why the data cannot give the figure, such as a field the file lacks
};

// What the data tabs hold for a municipality, in brief: cultivated area with the three largest
// crops, head count, the risk budget's execution and the extreme events. A figure whose file or
// record is missing, or whose field holds no number, has no value.
QList<SummaryFigure> summarizeMunicipality(IndicatorSet& indicators, const QString& code);

// A figure's value as people read it: the locale's digits (none for a whole number) and the
// unit, or "Sin datos".
QString figureText(const QLocale& locale, std::optional<double> value, const QString& unit);
// The figure's value as figureText gives it, or the problem that kept it from the data.
QString figureText(const QLocale& locale, const SummaryFigure& figure);
// The figure's largest parts with their values, "Maní 430 ha; Papa 120 ha", all with the same decimals.
QString largestPartsText(const QLocale& locale, const SummaryFigure& figure);
