/*
 * Implements rectangle arithmetic, the in-memory feature geometry and the shared polygon handle. A
 * ShapeGeometry computes its bounds once from its full-detail vertices, and point tests reuse
 * them. A MapPolygon forwards to its geometry and answers null or false when it holds none.
 */
#include "core/map/map_geometry.h"

#include <algorithm>

MapRectangle::MapRectangle(double west, double south, double east, double north)
    : west_(west), south_(south), east_(east), north_(north), null_(false)
{
}

// The null flag is left as it is. Example: west 0, east 10 and factor 2 give centre 5 and half
// width 10, so the result runs from west -5 to east 15.
void MapRectangle::scale(double factor)
{
    const MapPoint centre = center();
    const double halfWidth = width() * factor / 2;
    const double halfHeight = height() * factor / 2;
    west_ = centre.x - halfWidth;
    east_ = centre.x + halfWidth;
    south_ = centre.y - halfHeight;
    north_ = centre.y + halfHeight;
}

bool MapRectangle::contains(const MapPoint& point) const
{
    return !null_ && point.x >= west_ && point.x <= east_ && point.y >= south_ && point.y <= north_;
}

bool MapRectangle::intersects(const MapRectangle& other) const
{
    // Shared edges or corners count as intersecting because every test uses <=.
    return !null_ && !other.null_ && west_ <= other.east_ && other.west_ <= east_ && south_ <= other.north_ &&
           other.south_ <= north_;
}

MapRectangle MapRectangle::united(const MapRectangle& other) const
{
    // A null side acts as the identity, so folding layer extents can start from a null rectangle.
    if (null_)
        return other;
    if (other.null_)
        return *this;
    return {std::min(west_, other.west_), std::min(south_, other.south_), std::max(east_, other.east_),
            std::max(north_, other.north_)};
}

namespace {

MapRectangle boundsOf(const std::vector<QPointF>& vertices)
{
    // No vertices gives a null rectangle, so point tests on that shape fail at the bounds check.
    if (vertices.empty())
        return {};
    double west = vertices.front().x(), east = west;
    double south = vertices.front().y(), north = south;
    for (const QPointF& v : vertices) {
        west = std::min(west, v.x());
        east = std::max(east, v.x());
        south = std::min(south, v.y());
        north = std::max(north, v.y());
    }
    return {west, south, east, north};
}

} // namespace

ShapeGeometry::ShapeGeometry(ShapeKind kind, VertexParts detail)
    : kind_(kind), bounds_(boundsOf(detail.vertices)), detail_(std::move(detail))
{
}

const VertexParts& ShapeGeometry::partsFor(double tolerance) const
{
    // levels_ runs coarsest first, so the first level whose tolerance fits is the coarsest usable
    // one. With levels at 0.01 and 0.001, asking for 0.005 returns the 0.001 level, and asking for
    // 0.0005 falls through to full detail.
    for (const Level& level : levels_) {
        if (level.tolerance <= tolerance)
            return level.parts;
    }
    return detail_;
}

bool ShapeGeometry::contains(const MapPoint& point) const
{
    // Only polygons contain points, and the bounds test rejects most points before any ring is
    // walked.
    if (kind_ != ShapeKind::Polygon || !bounds_.contains(point))
        return false;
    bool inside = false;
    const std::vector<QPointF>& v = detail_.vertices;
    for (std::size_t part = 0; part < detail_.partEnds.size(); ++part) {
        const std::size_t begin = detail_.partBegin(part);
        const std::size_t end = detail_.partEnds[part];
        if (end - begin < 3)
            continue;
        for (std::size_t i = begin, j = end - 1; i < end; j = i++) {
            // An edge counts only when its ends lie on opposite sides of the point's horizontal
            // line, which also keeps the divisor below nonzero. Each such crossing to the right of
            // the point flips inside.
            const bool crosses = (v[i].y() > point.y) != (v[j].y() > point.y);
            if (crosses && point.x < (v[j].x() - v[i].x()) * (point.y - v[i].y()) / (v[j].y() - v[i].y()) + v[i].x())
                inside = !inside;
        }
    }
    return inside;
}

std::size_t ShapeGeometry::memoryBytes() const
{
    const auto partsBytes = [](const VertexParts& parts) {
        return parts.vertices.capacity() * sizeof(QPointF) + parts.partEnds.capacity() * sizeof(std::uint32_t);
    };
    std::size_t bytes = sizeof(*this) + partsBytes(detail_) + levels_.capacity() * sizeof(Level);
    for (const Level& level : levels_)
        bytes += partsBytes(level.parts);
    return bytes;
}

MapPolygon::MapPolygon(std::shared_ptr<const ShapeGeometry> geometry) : geometry_(std::move(geometry)) {}

MapRectangle MapPolygon::extent() const
{
    return geometry_ ? geometry_->bounds() : MapRectangle();
}

bool MapPolygon::contains(const MapPoint& point) const
{
    return geometry_ && geometry_->contains(point);
}
