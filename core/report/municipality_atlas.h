#pragma once

#include "core/map/map_model.h"
#include "core/map/municipality_directory.h"

#include <QImage>
#include <QSize>
#include <optional>

// Where a municipality lies: its names from the map layer, its outline and its area.
struct MunicipalityPlace {
    MunicipalityEntry municipality;
    QString province;
    MapPolygon outline;
    MapRectangle departmentExtent;
    double areaKm2 = 0; // on the WGS 84 ellipsoid
};

// The municipality map of a data folder, read once, for pictures of one municipality at a time.
class MunicipalityAtlas {
public:
    // Throws std::runtime_error, with a message for the user, when the map cannot be read.
    explicit MunicipalityAtlas(const QString& programFolder);

    std::optional<MunicipalityPlace> place(const QString& code) const;
    // The municipality outlined in red within its department, in the department colours.
    // pixels is the size shown; the image holds devicePixelRatio times as many, for sharp screens.
    QImage departmentMap(const MunicipalityPlace& place, const QSize& pixels, qreal devicePixelRatio = 1);
    // The whole country, small, with the department's area framed in red.
    QImage locatorMap(const MunicipalityPlace& place, const QSize& pixels);

private:
    MapModel map_;
};

// One atlas kept for the data folder last asked for; null when its map cannot be read.
MunicipalityAtlas* sharedMunicipalityAtlas(const QString& programFolder);

// The area of a polygon given in degrees of longitude and latitude, in km².
double ellipsoidalAreaKm2(const MapPolygon& outline);
