#pragma once

#include <ogr_geometry.h>

#include <cstdint>
#include <vector>

namespace sample_data {

// A smooth, gentle distortion of the plane that turns straight cell borders into borders that
// wander like surveyed ones. Its slope stays below one, so the map is one-to-one: cells that
// tile the plane before the warp still tile it after, with no gap and no overlap.
class BorderWarp {
public:
    explicit BorderWarp(std::uint64_t seed);

    void apply(double& x, double& y) const;
    // The point that apply() sends to (x, y).
    void invert(double& x, double& y) const;

    // Densifies the rings (the same points whichever way a shared edge is walked) and warps them.
    OGRGeometryUniquePtr warped(const OGRPolygon& polygon, double step) const;

private:
    struct Wave {
        double amplitude, kx, ky, phase;
    };
    static double sum(const std::vector<Wave>& waves, double x, double y);

    std::vector<Wave> wavesX_;
    std::vector<Wave> wavesY_;
};

} // namespace sample_data
