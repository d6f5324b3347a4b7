#pragma once

#include <cmath>
#include <cstdint>
#include <string_view>

namespace sample_data {

// FNV-1a: a stable hash, so that a municipality's numbers depend only on its code and the purpose.
constexpr std::uint64_t stableHash(std::string_view text)
{
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

// The standard distributions differ between library implementations; the data must come out
// byte for byte the same everywhere, so the generator draws its numbers from this SplitMix64.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    static Random forKey(std::string_view purpose, std::string_view key)
    {
        return Random(stableHash(purpose) ^ (stableHash(key) * 0x9e3779b97f4a7c15ull));
    }

    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }

    // [0, 1)
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    double uniform(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    // lo..hi, both included
    int between(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1)); }
    bool chance(double probability) { return uniform() < probability; }
    // A positive value spread multiplicatively around `median`: most draws within median/spread .. median*spread.
    double around(double median, double spread)
    {
        const double t = uniform() + uniform() + uniform() - 1.5; // roughly bell-shaped in [-1.5, 1.5]
        return median * std::pow(spread, t / 1.5);
    }

private:
    std::uint64_t state_;
};

} // namespace sample_data
