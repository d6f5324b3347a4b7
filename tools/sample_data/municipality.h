#pragma once

#include <QString>

#include <ogr_geometry.h>

#include <vector>

namespace sample_data {

// Broad farming regions; crops, herds and hazards are drawn from the region's typical ones.
enum class Zone { Altiplano, Valle, Yungas, Llanos, Chaco, Amazonia };

struct Municipality {
    int index = 0;          // position in the selector's list
    QString name;           // exactly as the selector lists it
    QString department;     // spelled as the map's department classes ("Potosi")
    QString province;
    double seatLon = 0;     // approximate seat
    double seatLat = 0;
    QString code;           // the statistics institute's six digits: department, province, section
    Zone zone = Zone::Valle;
    OGRGeometryUniquePtr shape;
    double areaKm2 = 0;
};

std::vector<Municipality> readMunicipalities(const QString& csvPath);

int departmentNumber(const QString& department);
QString departmentDisplayName(const QString& department); // with its accent, for pages and documents

} // namespace sample_data
