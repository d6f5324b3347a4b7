#include "core/indicators/class_breaks.h"

#include "core/text/number_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Upper bounds of the classes at the given sorted values, each bound a value of the series.
std::vector<double> quantileBounds(const std::vector<double>& sorted, int classCount)
{
    std::vector<double> bounds;
    const std::size_t n = sorted.size();
    for (int i = 1; i <= classCount; ++i) {
        const std::size_t rank = (n * std::size_t(i) + std::size_t(classCount) - 1) / std::size_t(classCount);
        bounds.push_back(sorted[std::max<std::size_t>(rank, 1) - 1]);
    }
    return bounds;
}

std::vector<double> equalIntervalBounds(const std::vector<double>& sorted, int classCount)
{
    const double low = sorted.front();
    const double high = sorted.back();
    std::vector<double> bounds;
    for (int i = 1; i < classCount; ++i)
        bounds.push_back(low + (high - low) * i / classCount);
    bounds.push_back(high);
    return bounds;
}

// Fisher's exact optimal partition (the "natural breaks" of Jenks): the classes of contiguous
// sorted values that minimise the sum of squared deviations within classes.
std::vector<double> naturalBreakBounds(const std::vector<double>& sorted, int classCount)
{
    const int n = static_cast<int>(sorted.size());
    std::vector<double> prefix(n + 1, 0), prefixSquares(n + 1, 0);
    for (int i = 0; i < n; ++i) {
        prefix[i + 1] = prefix[i] + sorted[i];
        prefixSquares[i + 1] = prefixSquares[i] + sorted[i] * sorted[i];
    }
    const auto deviation = [&](int from, int to) { // values [from, to)
        const double count = to - from;
        const double sum = prefix[to] - prefix[from];
        return (prefixSquares[to] - prefixSquares[from]) - sum * sum / count;
    };
    const double infinity = std::numeric_limits<double>::infinity();
    // cost[k][j]: best cost of the first j values in k classes; start[k][j]: where the last class begins.
    std::vector<std::vector<double>> cost(classCount + 1, std::vector<double>(n + 1, infinity));
    std::vector<std::vector<int>> start(classCount + 1, std::vector<int>(n + 1, 0));
    cost[0][0] = 0;
    for (int k = 1; k <= classCount; ++k) {
        for (int j = k; j <= n; ++j) {
            for (int i = k - 1; i < j; ++i) {
                if (cost[k - 1][i] == infinity)
                    continue;
                const double candidate = cost[k - 1][i] + deviation(i, j);
                if (candidate < cost[k][j]) {
                    cost[k][j] = candidate;
                    start[k][j] = i;
                }
            }
        }
    }
    std::vector<double> bounds(classCount);
    int end = n;
    for (int k = classCount; k >= 1; --k) {
        bounds[k - 1] = sorted[end - 1];
        end = start[k][end];
    }
    return bounds;
}

} // namespace

int ValueClasses::classOf(double value) const
{
    for (int i = 0; i < count(); ++i) {
        const bool aboveLower = i == 0 ? value >= lower[0] : value > upper[i - 1];
        if (aboveLower && value <= upper[i])
            return i;
    }
    return -1;
}

ValueClasses classify(std::vector<double> values, int classCount, ClassMethod method)
{
    values.erase(std::remove_if(values.begin(), values.end(), [](double v) { return !std::isfinite(v); }), values.end());
    ValueClasses classes;
    if (values.empty() || classCount < 1)
        return classes;
    std::sort(values.begin(), values.end());
    std::vector<double> distinct = values;
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    const int count = std::min<int>(classCount, static_cast<int>(distinct.size()));

    std::vector<double> bounds;
    switch (method) {
    case ClassMethod::Quantiles:
        bounds = quantileBounds(values, count);
        break;
    case ClassMethod::EqualIntervals:
        bounds = equalIntervalBounds(values, count);
        break;
    case ClassMethod::NaturalBreaks:
        bounds = naturalBreakBounds(values, count);
        break;
    }
    const bool whole = allWholeNumbers(values);
    // Counts cannot fall between two whole numbers: an interval's bound drops to the count below it.
    if (whole)
        for (double& bound : bounds)
            bound = std::floor(bound);
    // Ties can make two quantile bounds equal: such a class would be empty.
    bounds.erase(std::unique(bounds.begin(), bounds.end()), bounds.end());
    double lower = values.front();
    for (double upper : bounds) {
        classes.lower.push_back(lower);
        classes.upper.push_back(upper);
        lower = whole ? upper + 1 : upper;
    }
    return classes;
}
