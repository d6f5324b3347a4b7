/*
 * Finds water in the spaces the municipal boundaries leave and in source lakes that lie over them.
 * All municipality polygons are merged into one land shape, and nameOf names each room left in it.
 * fitWater keeps the named rooms, plus unnamed enclosed ones of at least 1 km². Source lakes that
 * named no room are clipped to the land and salt flats, kept as lakes, then cut out of the
 * municipality and salt-flat shapes in place.
 */
#include "water.h"

#include "salt_flats.h"

#include <QStringList>

#include <stdexcept>

namespace sample_data {

namespace {

// Room smaller than this that no lake explains is a seam between boundaries, not water.
constexpr double smallestUnnamedWaterKm2 = 1.0;
// A source lake must cover this much of a room to name it: seams along the border touch lakes too.
constexpr double namingShare = 0.2;

// Lakes the shoreline source leaves out, found by a point in their room.
const struct {
    const char* name;
    double lon, lat;
} unlistedLakes[] = {
    {"Lago Uru Uru", -67.08, -18.10},
};

double overlapKm2(const OGRGeometry& a, const OGRGeometry& b)
{
    // The Intersects test skips the Intersection for shapes that do not meet. polygonsOnly drops
    // the lines and points left where shapes only touch.
    if (!a.Intersects(&b))
        return 0;
    OGRGeometryUniquePtr common(a.Intersection(&b));
    return common->IsEmpty() ? 0.0 : areaKm2(*polygonsOnly(*common));
}

struct Room {
    OGRGeometryUniquePtr shape;
    bool enclosed; // a gap among the boundaries, rather than a bay between them and the outline
};

std::vector<Room> roomsLeft(const OGRGeometry& land, const OGRGeometry& outline)
{
    std::vector<Room> rooms;
    OGRMultiPolygon gaps;
    forEachPolygon(land, [&](const OGRPolygon& p) {
        for (int i = 0; i < p.getNumInteriorRings(); ++i) {
            auto gap = std::make_unique<OGRPolygon>();
            // Each interior ring becomes a polygon of its own; removing the land then leaves out
            // any island inside the gap.
            gap->addRingDirectly(p.getInteriorRing(i)->clone());
            gaps.addGeometry(gap.get());
            // Islands in the gap are land of their own.
            OGRGeometryUniquePtr water(gap->Difference(&land));
            rooms.push_back({polygonsOnly(*water), true});
        }
    });
    OGRGeometryUniquePtr bays(outline.Difference(&land));
    // Without subtracting the gaps, the outline minus the land would hold every gap a second time,
    // as a bay.
    if (!gaps.IsEmpty())
        bays.reset(bays->Difference(&gaps));
    forEachPolygon(*bays, [&](const OGRPolygon& p) { rooms.push_back({OGRGeometryUniquePtr(p.clone()), false}); });
    return rooms;
}

struct RoomName {
    QString name;
    bool saltFlat = false;
    int lakeIndex = -1; // the source lake that names it, if one does
};

RoomName nameOf(const OGRGeometry& room, const std::vector<NamedShape>& sourceLakes)
{
    // Salt-flat sites are checked first, then the unlisted lakes, so a room holding a site is a
    // salt flat whatever source lakes overlap it.
    for (const SaltFlatSite& site : saltFlatSites()) {
        const OGRPoint centre(site.centre.lon, site.centre.lat);
        if (room.Contains(&centre))
            return {site.name, true};
    }
    for (const auto& lake : unlistedLakes) {
        const OGRPoint point(lake.lon, lake.lat);
        if (room.Contains(&point))
            return {lake.name};
    }
    OGREnvelope box;
    room.getEnvelope(&box);
    RoomName best;
    double bestOverlap = 0;
    for (size_t i = 0; i < sourceLakes.size(); ++i) {
        OGREnvelope lakeBox;
        sourceLakes[i].geometry->getEnvelope(&lakeBox);
        // The envelope test skips lakes that cannot overlap before the costlier geometry overlap.
        if (!box.Intersects(lakeBox))
            continue;
        const double overlap = overlapKm2(room, *sourceLakes[i].geometry);
        if (overlap > bestOverlap) {
            bestOverlap = overlap;
            best = {sourceLakes[i].name, false, static_cast<int>(i)};
        }
    }
    // A best lake covering under a fifth of the room leaves it unnamed. In a 50 km² room an 8 km²
    // overlap fails, being below 10, while 12 km² names it. With no overlap at all, best stays
    // empty.
    if (best.lakeIndex >= 0 && bestOverlap < namingShare * areaKm2(room))
        return {};
    return best;
}

} // namespace

WaterBodies fitWater(std::vector<Municipality>& municipalities, const std::vector<NamedShape>& sourceLakes,
                     const OGRGeometry& outline)
{
    OGRMultiPolygon parts;
    for (const Municipality& m : municipalities)
        forEachPolygon(*m.shape, [&](const OGRPolygon& p) { parts.addGeometry(&p); });
    const OGRGeometryUniquePtr land(parts.UnionCascaded());
    if (!land)
        throw std::runtime_error("cannot merge the municipalities");

    WaterBodies water;
    std::vector<bool> lakeUsed(sourceLakes.size(), false);
    QStringList flatsFound;
    for (Room& room : roomsLeft(*land, outline)) {
        const RoomName n = nameOf(*room.shape, sourceLakes);
        // Unnamed bays are always dropped, and unnamed gaps only when under 1 km²; a kept gap with
        // no name is called Laguna.
        if (n.name.isEmpty() && (!room.enclosed || areaKm2(*room.shape) < smallestUnnamedWaterKm2))
            continue;
        // A lake that named a room is not added again below as a covered lake.
        if (n.lakeIndex >= 0)
            lakeUsed[n.lakeIndex] = true;
        if (n.saltFlat)
            flatsFound << n.name;
        (n.saltFlat ? water.saltFlats : water.lakes)
            .push_back({n.name.isEmpty() ? QString("Laguna") : n.name, {}, std::move(room.shape)});
    }
    // Each salt-flat site must have found its room, or the run stops here.
    for (const SaltFlatSite& site : saltFlatSites())
        if (!flatsFound.contains(site.name))
            throw std::runtime_error("the boundaries leave no room for the " + site.name.toStdString());

    // Lakes the boundaries or a salt flat cover are cut out of them.
    OGRMultiPolygon dryParts;
    forEachPolygon(*land, [&](const OGRPolygon& p) { dryParts.addGeometry(&p); });
    for (const NamedShape& flat : water.saltFlats)
        forEachPolygon(*flat.geometry, [&](const OGRPolygon& p) { dryParts.addGeometry(&p); });
    // Dry ground is land plus salt flats, so a source lake over either is kept, clipped to the
    // part inside.
    const OGRGeometryUniquePtr dry(dryParts.UnionCascaded());
    OGRMultiPolygon covered;
    for (size_t i = 0; i < sourceLakes.size(); ++i) {
        if (lakeUsed[i])
            continue;
        OGRGeometryUniquePtr inside(sourceLakes[i].geometry->Intersection(dry.get()));
        inside = polygonsOnly(*inside);
        // A lake lying wholly outside the land and flats adds nothing.
        if (inside->IsEmpty())
            continue;
        forEachPolygon(*inside, [&](const OGRPolygon& p) { covered.addGeometry(&p); });
        water.lakes.push_back({sourceLakes[i].name, {}, std::move(inside)});
    }
    if (covered.IsEmpty())
        return water;
    // All covered parts are merged once, so each shape needs a single Difference.
    const OGRGeometryUniquePtr cut(covered.UnionCascaded());
    auto cutOut = [&](OGRGeometryUniquePtr& shape) {
        // Shapes the lakes do not touch are left as they are.
        if (!shape->Intersects(cut.get()))
            return;
        OGRGeometryUniquePtr rest(shape->Difference(cut.get()));
        shape = polygonsOnly(*rest);
        // MakeValid repairs a shape that the Difference left invalid.
        if (!shape->IsValid())
            shape.reset(shape->MakeValid());
    };
    for (Municipality& m : municipalities)
        cutOut(m.shape);
    for (NamedShape& flat : water.saltFlats)
        cutOut(flat.geometry);
    return water;
}

} // namespace sample_data
