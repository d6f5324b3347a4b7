/*
 * Draws each listed salt flat as a tilted, stretched oval whose radius wobbles with direction. It
 * pulls the shore in around villages near it, clips the result to the country, and takes out the
 * lakes and any flat already drawn. It then rescales the radius over six rounds so that the
 * clipped area approaches the listed area. wobblyRadii gives one radius multiple per direction,
 * Outline converts between degrees and the oval's own frame, and drawSaltFlats runs the loop and
 * collects the flats drawn so far. Distances use a flat kilometre grid around each flat's centre.
 */
#include "salt_flats.h"

#include "random.h"

#include <cmath>
#include <numbers>

namespace sample_data {

namespace {

// One table entry: the centre in degrees, the target area after clipping, and the oval's stretch
// and turn.
struct SaltFlat {
    const char* name;
    double lon, lat;
    double areaKm2;
    double elongation;  // east-west over north-south extent
    double tiltDegrees; // anticlockwise from east
};

// Order matters: each flat has the earlier ones cut out of it, so any overlap goes to the flat
// listed first.
constexpr SaltFlat saltFlats[] = {
    {"Salar de Uyuni", -67.49, -20.13, 10500, 1.6, 12},
    {"Salar de Coipasa", -68.13, -19.30, 2200, 1.25, -20},
};

// Every radii vector holds this many entries, one per equal angle step. polygon and carveBays both
// index by the same step, so the vectors must keep this length.
constexpr int outlineVertices = 240;
// The gap kept between a village and the pulled-in shore. carveBays divides it by the radius to
// turn it into a radius multiple.
constexpr double shoreMarginKm = 3.0;
constexpr double kmPerDegreeLat = 110.6;

// East-west kilometres per degree shrink with the cosine of latitude; for example, at -20.13 this
// gives 111.3 × 0.939 ≈ 104.5 km.
double kmPerDegreeLon(double lat)
{
    return 111.3 * std::cos(lat * std::numbers::pi / 180);
}

// The shore's distance from the centre, as a multiple of the oval's radius, for each direction.
std::vector<double> wobblyRadii(const SaltFlat& flat)
{
    Random random = Random::forKey("salt flat", flat.name);
    std::vector<double> amplitude, phase;
    // Uses harmonics 2 to 7, each with an amplitude of at most 0.09/sqrt(k-1). Summed, these keep
    // r within about 1 ± 0.33 of the plain oval.
    for (int k = 2; k <= 7; ++k) {
        amplitude.push_back(random.uniform(0.02, 0.09) / std::sqrt(k - 1.0));
        phase.push_back(random.uniform(0, 2 * std::numbers::pi));
    }
    std::vector<double> radii(outlineVertices);
    for (int i = 0; i < outlineVertices; ++i) {
        const double theta = 2 * std::numbers::pi * i / outlineVertices;
        double r = 1;
        for (size_t k = 0; k < amplitude.size(); ++k)
            r += amplitude[k] * std::cos((k + 2) * theta + phase[k]);
        radii[i] = r;
    }
    return radii;
}

class Outline {
public:
    Outline(const SaltFlat& flat, double radiusKm) : flat_(flat), radiusKm_(radiusKm) {}

    // Position of a point in the oval's own frame: direction and radius multiple.
    void polar(double lon, double lat, double& theta, double& r) const
    {
        // Kilometres east and north of the centre, both measured at the centre's latitude.
        const double ex = (lon - flat_.lon) * kmPerDegreeLon(flat_.lat);
        const double ny = (lat - flat_.lat) * kmPerDegreeLat;
        const double tilt = flat_.tiltDegrees * std::numbers::pi / 180;
        // Turns the point by minus the tilt into the oval's axes, then divides by semi-axes
        // R·sqrt(e) and R/sqrt(e). The product of these is R², so the unwobbled oval covers π·R²,
        // matching how drawSaltFlats first picks R.
        const double u = (ex * std::cos(tilt) + ny * std::sin(tilt)) / (radiusKm_ * std::sqrt(flat_.elongation));
        const double v = (-ex * std::sin(tilt) + ny * std::cos(tilt)) / (radiusKm_ / std::sqrt(flat_.elongation));
        theta = std::atan2(v, u);
        r = std::hypot(u, v);
    }

    // Does the inverse of polar for each vertex: it scales by the wobbled semi-axes, turns by the
    // tilt and converts back to degrees. closeRings repeats the first point to close the ring.
    OGRGeometryUniquePtr polygon(const std::vector<double>& radii) const
    {
        const double tilt = flat_.tiltDegrees * std::numbers::pi / 180;
        auto ring = std::make_unique<OGRLinearRing>();
        for (int i = 0; i < outlineVertices; ++i) {
            const double theta = 2 * std::numbers::pi * i / outlineVertices;
            const double u = radii[i] * std::cos(theta) * radiusKm_ * std::sqrt(flat_.elongation);
            const double v = radii[i] * std::sin(theta) * radiusKm_ / std::sqrt(flat_.elongation);
            const double ex = u * std::cos(tilt) - v * std::sin(tilt);
            const double ny = u * std::sin(tilt) + v * std::cos(tilt);
            ring->addPoint(flat_.lon + ex / kmPerDegreeLon(flat_.lat), flat_.lat + ny / kmPerDegreeLat);
        }
        ring->closeRings();
        auto polygon = std::make_unique<OGRPolygon>();
        // addRingDirectly takes ownership of the ring, so the unique_ptr gives it up rather than
        // deleting it.
        polygon->addRingDirectly(ring.release());
        return OGRGeometryUniquePtr(polygon.release());
    }

    // Pulls the shore in around each village that would otherwise stand on the salt.
    void carveBays(std::vector<double>& radii, const std::vector<Place>& villages) const
    {
        const double margin = shoreMarginKm / radiusKm_;
        for (const Place& p : villages) {
            double theta, r;
            polar(p.lon, p.lat, theta, r);
            // The wobble never reaches 1.6, so a village beyond that lies off every possible
            // outline and carves nothing.
            if (r > 1.6)
                continue;
            for (int i = 0; i < outlineVertices; ++i) {
                // The angle from this vertex to the village, wrapped by remainder into [-π, π] so
                // the bay is symmetric across angle zero.
                double d = 2 * std::numbers::pi * i / outlineVertices - theta;
                d = std::remainder(d, 2 * std::numbers::pi);
                // Builds a parabola in angle, with its floor at the village's radius minus the
                // margin, never below 0.05. For Uyuni (R ≈ 57.8 km, margin ≈ 0.052), a village at
                // r = 1.0 pins the facing vertex to 0.948. At d = 0.2 rad the bay allows 1.048, so
                // only nearby vertices move.
                const double bay = std::max(0.05, r - margin) + 2.5 * d * d;
                // Taking the minimum lets several villages each carve a bay without undoing the
                // others.
                radii[i] = std::min(radii[i], bay);
            }
        }
    }

private:
    // Holds a reference, so the Outline must not outlive its SaltFlat; here each one is an entry
    // of the static table.
    const SaltFlat& flat_;
    double radiusKm_;
};

} // namespace

std::vector<NamedShape> drawSaltFlats(const OGRGeometry& country, const OGRGeometry& lakes,
                                      const std::vector<Place>& shoreVillages)
{
    std::vector<NamedShape> result;
    OGRGeometryUniquePtr drawn; // the flats drawn so far, kept apart from the next one
    for (const SaltFlat& flat : saltFlats) {
        const std::vector<double> baseRadii = wobblyRadii(flat);
        // Starts from the radius of a circle of the target area, e.g. sqrt(10500/π) ≈ 57.8 km for
        // Uyuni.
        double radiusKm = std::sqrt(flat.areaKm2 / std::numbers::pi);
        OGRGeometryUniquePtr shape;
        // The bays and the border take area away; scale the oval until the salt keeps its size.
        for (int attempt = 0; attempt < 6; ++attempt) {
            const Outline outline(flat, radiusKm);
            std::vector<double> radii = baseRadii;
            outline.carveBays(radii, shoreVillages);
            OGRGeometryUniquePtr oval = outline.polygon(radii);
            // Each GDAL operation returns a new geometry that shape now owns; the previous one is
            // freed by reset.
            shape.reset(oval->Intersection(&country));
            shape.reset(shape->Difference(&lakes));
            if (drawn)
                shape.reset(shape->Difference(drawn.get()));
            // Area grows with the square of the radius, so the radius scales by the square root of
            // target over actual. For example, if clipping leaves 9450 of 10500 km², the radius
            // grows by about 5.4%.
            radiusKm *= std::sqrt(flat.areaKm2 / areaKm2(*shape));
        }
        // Adds this flat to the union so the next flat is cut around it.
        drawn.reset(drawn ? drawn->Union(shape.get()) : shape->clone());
        result.push_back({flat.name, QString(), std::move(shape)});
    }
    return result;
}

} // namespace sample_data
