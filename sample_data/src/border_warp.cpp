#include "border_warp.h"

#include "random.h"

#include <cmath>
#include <numbers>

namespace sample_data {

namespace {

// Wavelength and amplitude in degrees, from regional bends down to small wiggles. The sum of
// amplitude x 2 pi / wavelength over one axis is 0.665; over both axes the slope stays below 0.95.
struct Octave {
    double wavelength, amplitude;
};
constexpr Octave octaves[] = {{0.9, 0.035}, {0.3, 0.009}, {0.1, 0.0022}, {0.04, 0.0006}};

} // namespace

BorderWarp::BorderWarp(std::uint64_t seed)
{
    Random random(seed);
    for (auto* waves : {&wavesX_, &wavesY_}) {
        for (const Octave& octave : octaves) {
            const double direction = random.uniform(0, 2 * std::numbers::pi);
            const double k = 2 * std::numbers::pi / octave.wavelength;
            waves->push_back({octave.amplitude, k * std::cos(direction), k * std::sin(direction),
                              random.uniform(0, 2 * std::numbers::pi)});
        }
    }
}

double BorderWarp::sum(const std::vector<Wave>& waves, double x, double y)
{
    double total = 0;
    for (const Wave& w : waves)
        total += w.amplitude * std::sin(w.kx * x + w.ky * y + w.phase);
    return total;
}

void BorderWarp::apply(double& x, double& y) const
{
    const double dx = sum(wavesX_, x, y);
    const double dy = sum(wavesY_, x, y);
    x += dx;
    y += dy;
}

void BorderWarp::invert(double& x, double& y) const
{
    // Fixed-point iteration; it converges because the displacement's slope is below one.
    const double tx = x, ty = y;
    for (int i = 0; i < 60; ++i) {
        const double nx = tx - sum(wavesX_, x, y);
        const double ny = ty - sum(wavesY_, x, y);
        const bool settled = std::abs(nx - x) < 1e-13 && std::abs(ny - y) < 1e-13;
        x = nx;
        y = ny;
        if (settled)
            break;
    }
}

OGRGeometryUniquePtr BorderWarp::warped(const OGRPolygon& polygon, double step) const
{
    auto result = std::make_unique<OGRPolygon>();
    for (const OGRLinearRing* ring : polygon) {
        auto out = std::make_unique<OGRLinearRing>();
        const int n = ring->getNumPoints();
        for (int i = 0; i + 1 < n; ++i) {
            // Interpolate from the lexically smaller end, so a border shared by two cells gets
            // bit-identical points in both.
            double ax = ring->getX(i), ay = ring->getY(i), bx = ring->getX(i + 1), by = ring->getY(i + 1);
            const bool reversed = std::make_pair(bx, by) < std::make_pair(ax, ay);
            if (reversed) {
                std::swap(ax, bx);
                std::swap(ay, by);
            }
            const int pieces = std::max(1, static_cast<int>(std::ceil(std::hypot(bx - ax, by - ay) / step)));
            for (int j = 0; j < pieces; ++j) {
                const int t = reversed ? pieces - j : j;
                double x = t == pieces ? bx : ax + (bx - ax) * t / pieces;
                double y = t == pieces ? by : ay + (by - ay) * t / pieces;
                apply(x, y);
                out->addPoint(x, y);
            }
        }
        out->closeRings();
        result->addRingDirectly(out.release());
    }
    return OGRGeometryUniquePtr(result.release());
}

} // namespace sample_data
