#pragma once

#include "core/report/municipality_atlas.h"
#include "core/report/municipality_summary.h"

#include <QImage>
#include <QList>
#include <QLocale>
#include <QUrl>

#include <optional>

// What the local fact sheet shows of a municipality when the web one cannot be loaded.
struct OfflineFactSheet {
    MunicipalityEntry municipality;        // code and name, as the selection knows them
    std::optional<MunicipalityPlace> place; // department, province and area, when the map has it
    QImage map;                             // its outline within its department; none for no picture
    QList<SummaryFigure> figures;
    QUrl webAddress; // the fact sheet that "Reintentar" tries again
    bool sampleData = false; // the figures are the generated sample's
};

// A page that stands alone: its picture is inside it and it runs no script.
QString offlineFactSheetPage(const OfflineFactSheet& sheet, const QLocale& locale);

// The local fact sheet of a municipality of the data folder, gathered from its map and records.
OfflineFactSheet gatherOfflineFactSheet(const QString& programFolder, const MunicipalityEntry& municipality,
                                        const QUrl& webAddress);
