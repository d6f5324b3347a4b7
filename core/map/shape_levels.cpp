// Coarser copies of a shape for small scales, by Douglas-Peucker: a vertex is dropped when the
// line without it stays within the tolerance. The tolerances are chosen under half a pixel at
// the scale they serve, so no one sees the difference.
#include "core/map/map_geometry.h"

#include <algorithm>
#include <utility>

namespace {

// A version must drop at least this share of the vertices of the next finer one to be worth its memory.
constexpr double kWorthwhileShare = 0.8;

double distanceToSegmentSquared(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const QPointF ab = b - a;
    const QPointF ap = p - a;
    const double length = ab.x() * ab.x() + ab.y() * ab.y();
    double t = length > 0 ? (ap.x() * ab.x() + ap.y() * ab.y()) / length : 0;
    t = std::clamp(t, 0.0, 1.0);
    const QPointF d = ap - ab * t;
    return d.x() * d.x() + d.y() * d.y();
}

void markKept(const QPointF* v, std::size_t count, double limit, std::vector<char>& keep,
              std::vector<std::pair<std::size_t, std::size_t>>& pending)
{
    keep.assign(count, 0);
    keep.front() = keep.back() = 1;
    pending.clear();
    pending.emplace_back(0, count - 1);
    while (!pending.empty()) {
        const auto [first, last] = pending.back();
        pending.pop_back();
        double farthest = limit;
        std::size_t index = 0;
        for (std::size_t i = first + 1; i < last; ++i) {
            const double d = distanceToSegmentSquared(v[i], v[first], v[last]);
            if (d > farthest) {
                farthest = d;
                index = i;
            }
        }
        if (index == 0)
            continue;
        keep[index] = 1;
        pending.emplace_back(first, index);
        pending.emplace_back(index, last);
    }
}

void appendBoxRing(std::vector<QPointF>& out, const QPointF* begin, const QPointF* end)
{
    double west = begin->x(), east = west, south = begin->y(), north = south;
    for (const QPointF* p = begin; p != end; ++p) {
        west = std::min(west, p->x());
        east = std::max(east, p->x());
        south = std::min(south, p->y());
        north = std::max(north, p->y());
    }
    out.insert(out.end(), {{west, south}, {west, north}, {east, north}, {east, south}, {west, south}});
}

VertexParts simplified(ShapeKind kind, const VertexParts& detail, double tolerance)
{
    VertexParts out;
    out.partEnds.reserve(detail.partEnds.size());
    std::vector<char> keep;
    std::vector<std::pair<std::size_t, std::size_t>> pending;
    for (std::size_t part = 0; part < detail.partEnds.size(); ++part) {
        const QPointF* begin = detail.vertices.data() + detail.partBegin(part);
        const QPointF* end = detail.vertices.data() + detail.partEnds[part];
        const std::size_t count = static_cast<std::size_t>(end - begin);
        const std::size_t start = out.vertices.size();
        if (count < 3) {
            out.vertices.insert(out.vertices.end(), begin, end);
        } else {
            markKept(begin, count, tolerance * tolerance, keep, pending);
            for (std::size_t i = 0; i < count; ++i) {
                if (keep[i])
                    out.vertices.push_back(begin[i]);
            }
            // A ring smaller than the tolerance keeps its place as a tiny box rather than vanish.
            if (kind == ShapeKind::Polygon && out.vertices.size() - start < 4) {
                out.vertices.resize(start);
                appendBoxRing(out.vertices, begin, end);
            }
        }
        out.partEnds.push_back(static_cast<std::uint32_t>(out.vertices.size()));
    }
    out.vertices.shrink_to_fit();
    return out;
}

} // namespace

void ShapeGeometry::buildLevels(const std::vector<double>& tolerances)
{
    if (kind_ == ShapeKind::Point)
        return;
    std::vector<double> ascending = tolerances;
    std::sort(ascending.begin(), ascending.end());
    std::size_t finerCount = detail_.vertices.size();
    levels_.clear();
    for (double tolerance : ascending) {
        VertexParts parts = simplified(kind_, detail_, tolerance);
        if (parts.vertices.size() > finerCount * kWorthwhileShare)
            continue;
        finerCount = parts.vertices.size();
        levels_.push_back({tolerance, std::move(parts)});
    }
    std::reverse(levels_.begin(), levels_.end());
}
