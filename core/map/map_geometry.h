#pragma once

#include <QPointF>
#include <QRectF>
#include <cstdint>
#include <memory>
#include <vector>

// A position in map units: x grows eastward (longitude), y northward (latitude).
struct MapPoint {
    double x = 0;
    double y = 0;
};

// An area in map units, bounded west, south, east and north. A default-constructed rectangle is null:
// it stands for "no area", such as the extent of a map without layers.
class MapRectangle {
public:
    MapRectangle() = default;
    MapRectangle(double west, double south, double east, double north);

    bool isNull() const { return null_; }
    double west() const { return west_; }
    double east() const { return east_; }
    double north() const { return north_; }
    double south() const { return south_; }
    void setWest(double value) { west_ = value; }
    void setEast(double value) { east_ = value; }
    void setNorth(double value) { north_ = value; }
    void setSouth(double value) { south_ = value; }

    double width() const { return east_ - west_; }
    double height() const { return north_ - south_; }
    MapPoint center() const { return {(west_ + east_) / 2, (south_ + north_) / 2}; }
    // Width and height times factor, about the centre.
    void scale(double factor);
    bool contains(const MapPoint& point) const;
    bool intersects(const MapRectangle& other) const;
    MapRectangle united(const MapRectangle& other) const;

private:
    double west_ = 0;
    double south_ = 0;
    double east_ = 0;
    double north_ = 0;
    bool null_ = true;
};

enum class ShapeKind { Point, Line, Polygon };

// Vertices of one version of a shape, all parts in one array; a part is a ring of a polygon
// (the first vertex repeated at its end), a line of a polyline, or a single point.
struct VertexParts {
    std::vector<QPointF> vertices;
    std::vector<std::uint32_t> partEnds; // one past the last vertex of each part
    std::size_t partBegin(std::size_t part) const { return part == 0 ? 0 : partEnds[part - 1]; }
};

// A feature's geometry, read once and kept in memory: the full detail and coarser copies for
// drawing at small scales.
class ShapeGeometry {
public:
    struct Level {
        double tolerance; // vertices closer than this were merged
        VertexParts parts;
    };

    ShapeGeometry(ShapeKind kind, VertexParts detail);

    ShapeKind kind() const { return kind_; }
    const MapRectangle& bounds() const { return bounds_; }
    const VertexParts& detail() const { return detail_; }
    // The coarsest version whose merged vertices lie within tolerance of the true line.
    const VertexParts& partsFor(double tolerance) const;
    // Even-odd rule over every ring, so holes and islands in holes come out right.
    bool contains(const MapPoint& point) const;

    // Adds coarser versions at the given tolerances (any order); a version that saves little is not kept.
    void buildLevels(const std::vector<double>& tolerances);
    std::size_t memoryBytes() const;

private:
    ShapeKind kind_;
    MapRectangle bounds_;
    VertexParts detail_;
    std::vector<Level> levels_; // coarsest first
};

// A polygon of the map, shared with the layer it came from; empty when it holds none.
class MapPolygon {
public:
    MapPolygon() = default;
    explicit MapPolygon(std::shared_ptr<const ShapeGeometry> geometry);

    bool isEmpty() const { return !geometry_; }
    void clear() { geometry_.reset(); }
    // The bounding rectangle; null for an empty polygon.
    MapRectangle extent() const;
    bool contains(const MapPoint& point) const;
    const ShapeGeometry* geometry() const { return geometry_.get(); }

private:
    std::shared_ptr<const ShapeGeometry> geometry_;
};
