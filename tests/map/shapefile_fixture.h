#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// Small shapefiles written with GDAL in the test's own folder, in the code page the map data uses.
namespace fixture {

struct Row {
    QStringList values; // one per field
    const char* wkt;
};

enum class Kind { Point, Line, Polygon };

void writeShapefile(const QString& folder, const QString& name, Kind kind, const QStringList& fields,
                    const std::vector<Row>& rows);

// A 30 x 20 map in the five layers of the program, municipalities laid out as:
//   y 10-20: "Beni" in two parts, x 0-5 and x 25-30; nothing in between
//   y  0-10: "La Paz" x 0-10 with a hole 4-6 filled by the lake "LAGO",
//            "Potosí" (accented, so unclassified) x 10-20, "Potosi" x 20-30
// a road along y = 5, a river along x = 15, a town at (2, 2) and a capital at (8, 8).
void writeMiniBolivia(const QString& folder);

// Field 4 of each municipality: its name as the selector knows it.
inline const QString LaPazName = QStringLiteral("Nuestra Señora de La Paz");
inline const QString LakeName = QStringLiteral("Lago Titicaca");
inline const QString QuotedName = QStringLiteral("Caiza \"D\" O'Hara");

} // namespace fixture
