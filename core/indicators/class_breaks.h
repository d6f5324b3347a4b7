#pragma once

#include <vector>

// How the values of a thematic map are cut into classes.
enum class ClassMethod { Quantiles, EqualIntervals, NaturalBreaks };

// Consecutive value ranges: class i holds the values v with lower[0] <= v <= upper[0] for the
// first class and upper[i-1] < v <= upper[i] for the others. lower[i] is the lowest value the
// class shows: the previous class's upper bound, or, when all the values are whole numbers, the
// next whole number above it, the bounds then whole numbers too ("0", "1 – 3", "4 – 6").
// Fewer distinct values than classes asked give fewer classes; no values give none.
struct ValueClasses {
    std::vector<double> lower;
    std::vector<double> upper;

    int count() const { return static_cast<int>(upper.size()); }
    // The class that holds the value, or -1 for a value outside every class.
    int classOf(double value) const;
};

ValueClasses classify(std::vector<double> values, int classCount, ClassMethod method);
