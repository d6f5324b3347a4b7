/*
 * Splits each department's outline into one region per municipality. Departments run in parallel;
 * each places its seats on dry land at least a set spacing apart, builds Voronoi cells around the
 * seats sent back through the inverse of one shared BorderWarp, warps those cells and clips them
 * to the department, then hands pieces cut off from a seat to the neighbour sharing most border
 * with them. Water is removed last, and each municipality gets its shape, area and moved seat.
 * withoutOverlaps() prepares the outlines beforehand, letting earlier departments keep ground
 * later ones overlap.
 */
#include "partition.h"

#include "border_warp.h"
#include "parallel.h"
#include "random.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace sample_data {

namespace {

constexpr double seatInsetDegrees = 0.02;   // how far inside its land a moved seat is put
constexpr double seatSpacingDegrees = 0.01; // seats closer than this are pushed apart
// Spacing of the points added along cell borders before warping, so straight edges bend.
constexpr double densifyStepDegrees = 0.007;
// The box bounding the Voronoi diagram reaches this far beyond the department's envelope, so cells
// extend past the department before being clipped to it.
constexpr double voronoiMarginDegrees = 1.0;
// A fixed seed gives the same borders on every run.
constexpr std::uint64_t warpSeed = 0x5275'7665'6c00'0001ull;

// shape stays null until buildWarpedCells() finds the cell around the seat.
struct Cell {
    Municipality* municipality;
    OGRPoint seat;
    OGRGeometryUniquePtr shape;
};

void placeSeats(std::vector<Cell>& cells, const OGRGeometry& land, const GeosContext& geos)
{
    // Seats are kept seatInsetDegrees inside the land; if the land is too thin to survive that
    // shrink, the whole land is used instead.
    OGRGeometryUniquePtr inner(land.Buffer(-seatInsetDegrees, 8));
    if (inner->IsEmpty())
        inner.reset(land.clone());
    GEOSGeometry* innerGeos = geos.toGeos(*inner);
    // The prepared form serves the many containment tests below; it and innerGeos are released at
    // the end.
    const GEOSPreparedGeometry* prepared = GEOSPrepare_r(geos.handle(), innerGeos);

    auto onLand = [&](const OGRPoint& p) {
        GEOSGeometry* g = geos.toGeos(p);
        const bool inside = GEOSPreparedContains_r(geos.handle(), prepared, g) == 1;
        GEOSGeom_destroy_r(geos.handle(), g);
        return inside;
    };
    auto nearestOnLand = [&](OGRPoint& p) {
        GEOSGeometry* g = geos.toGeos(p);
        // Index 0 of the returned pair is the point on the inner land nearest to the seat.
        GEOSCoordSequence* pair = GEOSNearestPoints_r(geos.handle(), innerGeos, g);
        double x, y;
        GEOSCoordSeq_getXY_r(geos.handle(), pair, 0, &x, &y);
        GEOSCoordSeq_destroy_r(geos.handle(), pair);
        GEOSGeom_destroy_r(geos.handle(), g);
        p.setX(x);
        p.setY(y);
    };

    for (size_t i = 0; i < cells.size(); ++i) {
        OGRPoint& seat = cells[i].seat;
        if (!onLand(seat))
            nearestOnLand(seat);
        // Keyed by the municipality's code, so a seat moves the same way whatever thread or order
        // runs it.
        Random random = Random::forKey("seat", cells[i].municipality->code.toStdString());
        // Only earlier seats count, so the first seat never moves. Each try jumps 1.5 × 0.01 =
        // 0.015 degrees in a random direction and is kept only if it stays on land; after 32 tries
        // the seat stays put even if still crowded.
        for (int attempt = 0; attempt < 32; ++attempt) {
            bool crowded = false;
            for (size_t j = 0; j < i; ++j)
                crowded = crowded || seat.Distance(&cells[j].seat) < seatSpacingDegrees;
            if (!crowded)
                break;
            const double angle = random.uniform(0, 2 * std::numbers::pi);
            OGRPoint moved(seat.getX() + 1.5 * seatSpacingDegrees * std::cos(angle),
                           seat.getY() + 1.5 * seatSpacingDegrees * std::sin(angle));
            if (onLand(moved))
                seat = moved;
        }
    }
    GEOSPreparedGeom_destroy_r(geos.handle(), prepared);
    GEOSGeom_destroy_r(geos.handle(), innerGeos);
}

// Voronoi cells around the seats as they are before the warp, so that after the warp each
// cell holds its own seat.
void buildWarpedCells(std::vector<Cell>& cells, const OGRGeometry& department, const BorderWarp& warp,
                      const GeosContext& geos)
{
    OGREnvelope extent;
    department.getEnvelope(&extent);
    OGRMultiPoint seeds;
    for (const Cell& c : cells) {
        double x = c.seat.getX(), y = c.seat.getY();
        // The seed is the point the warp sends to the seat, so the warped cell around it holds the
        // seat itself.
        warp.invert(x, y);
        OGRPoint seed(x, y);
        seeds.addGeometry(&seed);
    }
    OGRLinearRing frame;
    frame.addPoint(extent.MinX - voronoiMarginDegrees, extent.MinY - voronoiMarginDegrees);
    frame.addPoint(extent.MaxX + voronoiMarginDegrees, extent.MinY - voronoiMarginDegrees);
    frame.addPoint(extent.MaxX + voronoiMarginDegrees, extent.MaxY + voronoiMarginDegrees);
    frame.addPoint(extent.MinX - voronoiMarginDegrees, extent.MaxY + voronoiMarginDegrees);
    frame.closeRings();
    OGRPolygon framePolygon;
    framePolygon.addRing(&frame);

    GEOSGeometry* seedsGeos = geos.toGeos(seeds);
    GEOSGeometry* frameGeos = geos.toGeos(framePolygon);
    OGRGeometryUniquePtr diagram =
        geos.toOgr(GEOSVoronoiDiagram_r(geos.handle(), seedsGeos, frameGeos, 0.0, 0));
    GEOSGeom_destroy_r(geos.handle(), seedsGeos);
    GEOSGeom_destroy_r(geos.handle(), frameGeos);

    // GEOS does not keep the seeds' order: match each cell to the seed inside it.
    const auto* collection = dynamic_cast<const OGRGeometryCollection*>(diagram.get());
    if (!collection)
        throw std::runtime_error("unexpected Voronoi result");
    for (const OGRGeometry* part : collection) {
        const auto* voronoiCell = dynamic_cast<const OGRPolygon*>(part);
        if (!voronoiCell)
            continue;
        // Each Voronoi cell goes to the first still-unmatched seed it contains.
        for (int i = 0; i < seeds.getNumGeometries(); ++i) {
            if (cells[i].shape || !voronoiCell->Contains(seeds.getGeometryRef(i)))
                continue;
            // The frame clip bounds the cell before it is densified and warped; the warped cell is
            // then cut to the department outline.
            OGRGeometryUniquePtr clipped(voronoiCell->Intersection(&framePolygon));
            OGRGeometryUniquePtr bent = warp.warped(*clipped->toPolygon(), densifyStepDegrees);
            cells[i].shape.reset(bent->Intersection(&department));
            break;
        }
    }
    for (const Cell& c : cells) {
        if (!c.shape)
            throw std::runtime_error("no cell for " + c.municipality->name.toStdString());
    }
}

// Length of a's boundary lying in b; disjoint shapes, and shapes touching only at points, give 0,
// since only curve parts are summed.
double sharedBorder(const OGRGeometry& a, const OGRGeometry& b)
{
    if (!a.Intersects(&b))
        return 0;
    OGRGeometryUniquePtr boundaryA(a.Boundary());
    OGRGeometryUniquePtr common(boundaryA->Intersection(&b));
    double length = 0;
    if (const auto* curve = dynamic_cast<const OGRCurve*>(common.get()))
        length = curve->get_Length();
    else if (const auto* multi = dynamic_cast<const OGRMultiCurve*>(common.get()))
        length = multi->get_Length();
    else if (const auto* collection = dynamic_cast<const OGRGeometryCollection*>(common.get())) {
        for (const OGRGeometry* g : collection)
            if (const auto* c = dynamic_cast<const OGRCurve*>(g))
                length += c->get_Length();
    }
    return length;
}

// A concave department border can cut a cell into pieces; pieces away from the seat go to the
// neighbour they share most border with, so that every municipality stays in one piece of land.
void mergeStrayPieces(std::vector<Cell>& cells)
{
    for (size_t i = 0; i < cells.size(); ++i) {
        OGRGeometryUniquePtr whole = polygonsOnly(*cells[i].shape);
        if (whole->getGeometryType() != wkbMultiPolygon) {
            cells[i].shape = std::move(whole);
            continue;
        }
        std::vector<OGRGeometryUniquePtr> stray;
        OGRGeometryUniquePtr kept;
        forEachPolygon(*whole, [&](const OGRPolygon& p) {
            // The first piece holding the seat is kept; every other piece is stray.
            if (!kept && p.Contains(&cells[i].seat))
                kept.reset(p.clone());
            else
                stray.emplace_back(p.clone());
        });
        if (!kept)
            throw std::runtime_error("seat outside its cell: " + cells[i].municipality->name.toStdString());
        cells[i].shape = std::move(kept);
        for (OGRGeometryUniquePtr& piece : stray) {
            // If no other cell shares any border length with the piece, best stays i and the piece
            // is joined back to its own cell.
            size_t best = i;
            double bestLength = 0;
            for (size_t j = 0; j < cells.size(); ++j) {
                if (j == i)
                    continue;
                const double length = sharedBorder(*piece, *cells[j].shape);
                if (length > bestLength) {
                    bestLength = length;
                    best = j;
                }
            }
            OGRGeometryUniquePtr joined(cells[best].shape->Union(piece.get()));
            cells[best].shape = polygonsOnly(*joined);
        }
    }
}

void partitionDepartment(std::vector<Municipality*>& members, const OGRGeometry& department,
                         const OGRGeometry& water, const BorderWarp& warp)
{
    // Each call has its own GEOS context, so parallel departments never share one.
    const GeosContext geos;
    std::vector<Cell> cells;
    for (Municipality* m : members)
        cells.push_back({m, OGRPoint(m->seatLon, m->seatLat), nullptr});

    // Seats are placed on the department minus water, while cells are clipped to the whole
    // department and lose their water only at the end.
    OGRGeometryUniquePtr land(department.Difference(&water));
    placeSeats(cells, *land, geos);
    buildWarpedCells(cells, department, warp, geos);
    mergeStrayPieces(cells);

    for (Cell& c : cells) {
        OGRGeometryUniquePtr dry(c.shape->Difference(&water));
        OGRGeometryUniquePtr shape = polygonsOnly(*dry);
        // Shapes reported invalid after removing water are repaired before being stored.
        if (!shape->IsValid())
            shape.reset(shape->MakeValid());
        c.municipality->shape = std::move(shape);
        c.municipality->areaKm2 = areaKm2(*c.municipality->shape);
        // The possibly moved seat is written back, so the stored seat matches the one its cell was
        // built around.
        c.municipality->seatLon = c.seat.getX();
        c.municipality->seatLat = c.seat.getY();
    }
}

// The source outlines leave a few small detached pieces far from their department's land
// (artefacts of splitting the country along its internal borders). A municipality that got
// one would span half the country, so such pieces are dropped; islands lie close and stay.
constexpr double strayPieceShare = 0.01;
// With a department of total area 100, a piece of 0.5 lying 0.8 degrees from the largest piece is
// dropped; the same piece 0.3 degrees away, or a piece of 2 at any distance, stays.
constexpr double strayPieceDistanceDegrees = 0.5;

OGRGeometryUniquePtr withoutFarStrayPieces(const OGRGeometry& shape)
{
    const auto* pieces = dynamic_cast<const OGRMultiPolygon*>(&shape);
    // A single polygon, or a shape that is not a multipolygon, comes back as an unchanged copy.
    if (!pieces || pieces->getNumGeometries() < 2)
        return OGRGeometryUniquePtr(shape.clone());
    const OGRPolygon* largest = nullptr;
    for (const OGRPolygon* piece : pieces)
        if (!largest || piece->get_Area() > largest->get_Area())
            largest = piece;
    const double total = pieces->get_Area();
    auto kept = std::make_unique<OGRMultiPolygon>();
    for (const OGRPolygon* piece : pieces) {
        const bool stray = piece->get_Area() < strayPieceShare * total &&
                           piece->Distance(largest) > strayPieceDistanceDegrees;
        if (!stray)
            kept->addGeometry(piece);
    }
    return OGRGeometryUniquePtr(kept.release());
}

} // namespace

std::vector<NamedShape> withoutOverlaps(const std::vector<NamedShape>& departments)
{
    std::vector<NamedShape> result;
    OGRGeometryUniquePtr taken;
    for (const NamedShape& d : departments) {
        // Each department loses whatever earlier departments already took, so overlaps go to the
        // one listed first.
        OGRGeometryUniquePtr own(taken ? d.geometry->Difference(taken.get()) : d.geometry->clone());
        own = withoutFarStrayPieces(*polygonsOnly(*own));
        taken.reset(taken ? taken->Union(own.get()) : own->clone());
        result.push_back({d.name, d.group, std::move(own)});
    }
    return result;
}

void partitionDepartments(std::vector<Municipality>& municipalities, const std::vector<NamedShape>& departments,
                          const OGRGeometry& water)
{
    const BorderWarp warp(warpSeed);
    struct Job {
        const NamedShape* department;
        std::vector<Municipality*> members;
    };
    std::vector<Job> jobs;
    for (const NamedShape& d : departments) {
        Job job{&d, {}};
        for (Municipality& m : municipalities)
            if (m.department == d.name)
                job.members.push_back(&m);
        // Departments without municipalities are not partitioned.
        if (!job.members.empty())
            jobs.push_back(std::move(job));
    }
    // Departments are independent of each other; each job writes only its own municipalities.
    forEachIndexInParallel(static_cast<int>(jobs.size()), [&](int i) {
        partitionDepartment(jobs[i].members, *jobs[i].department->geometry, water, warp);
    });
    // A municipality whose department name matches no outline is never given a shape and stops the
    // run here.
    for (const Municipality& m : municipalities)
        if (!m.shape)
            throw std::runtime_error("municipality without a department: " + m.name.toStdString());
}

} // namespace sample_data
