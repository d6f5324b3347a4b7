/*
 * Builds the road network in passes. Places are merged into nodes, and the Delaunay edges among
 * the nodes become candidate links priced by length, four times higher when they leave the country
 * or touch water. A Kruskal pass over the cheapest candidates joins the nodes with as few links as
 * it can into the trunk network. A second pass adds short, dry links whose ends the network
 * reaches only by a long detour. Each accepted link is drawn as a gently bent line.
 */
#include "roads.h"

#include "random.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <numeric>
#include <queue>

namespace sample_data {

namespace {

constexpr double duplicatePlaceKm = 2.0;
constexpr double crossingPenalty = 4.0;   // a link over water or abroad costs as much as this many times its length
constexpr double loopDetourFactor = 1.6;  // a link is added when the network's way round is this much longer
constexpr double longestLoopKm = 180.0;
constexpr double bendFraction = 0.05;     // how far a road strays from the straight line, relative to its length
constexpr double vertexSpacingKm = 4.0;

struct Node {
    double lon, lat;
};

struct Edge {
    int a, b;
    double km, cost;
};

// Union-find over node indices. find compresses paths as it goes, and join returns false when both
// ends already share a root; the trunk pass relies on that to reject links that would close a
// cycle.
class DisjointSets {
public:
    explicit DisjointSets(int n) : parent_(n) { std::iota(parent_.begin(), parent_.end(), 0); }
    int find(int x) { return parent_[x] == x ? x : parent_[x] = find(parent_[x]); }
    bool join(int a, int b)
    {
        a = find(a);
        b = find(b);
        if (a == b)
            return false;
        parent_[b] = a;
        return true;
    }

private:
    std::vector<int> parent_;
};

// The first place wins, and each later one is tested against kept nodes only. Places at 0, 1.5 and
// 3 km along a line keep the first and third: the second lies within 2 km of the first, and the
// third is 3 km from it.
std::vector<Node> distinctNodes(const std::vector<Place>& places)
{
    std::vector<Node> nodes;
    for (const Place& p : places) {
        const Node n{p.lon, p.lat};
        const bool duplicate = std::any_of(nodes.begin(), nodes.end(), [&](const Node& o) {
            return distanceKm(o.lon, o.lat, n.lon, n.lat) < duplicatePlaceKm;
        });
        if (!duplicate)
            nodes.push_back(n);
    }
    return nodes;
}

std::vector<Edge> candidateEdges(const std::vector<Node>& nodes, const OGRGeometry& country, const OGRGeometry& water)
{
    OGRMultiPoint points;
    // Triangulation edges come back as bare coordinates, so this exact-coordinate map turns their
    // ends back into node indices; an edge with an end not found is skipped.
    std::map<std::pair<double, double>, int> index;
    for (size_t i = 0; i < nodes.size(); ++i) {
        OGRPoint p(nodes[i].lon, nodes[i].lat);
        points.addGeometry(&p);
        index[{nodes[i].lon, nodes[i].lat}] = static_cast<int>(i);
    }
    // The second argument asks GDAL for the triangulation's edges as line strings rather than
    // triangles.
    OGRGeometryUniquePtr triangulation(points.DelaunayTriangulation(0.0, TRUE));
    std::vector<Edge> edges;
    for (const OGRGeometry* g : triangulation->toGeometryCollection()) {
        const OGRLineString* line = g->toLineString();
        const auto a = index.find({line->getX(0), line->getY(0)});
        const auto b = index.find({line->getX(1), line->getY(1)});
        if (a == index.end() || b == index.end())
            continue;
        const Node& na = nodes[a->second];
        const Node& nb = nodes[b->second];
        const double km = distanceKm(na.lon, na.lat, nb.lon, nb.lat);
        const bool crosses = !line->Within(&country) || line->Intersects(&water);
        // Ends are stored lowest index first, so the sort and the road's random seed see the same
        // pair whichever way the triangulation drew the edge.
        edges.push_back({std::min(a->second, b->second), std::max(a->second, b->second), km,
                         km * (crosses ? crossingPenalty : 1.0)});
    }
    // Ties on cost are broken by the node indices, so equal-cost links are taken in the same order
    // and the network comes out the same on every run.
    std::sort(edges.begin(), edges.end(), [](const Edge& x, const Edge& y) {
        return std::tie(x.cost, x.a, x.b) < std::tie(y.cost, y.a, y.b);
    });
    return edges;
}

// Dijkstra's search that skips stale queue entries. It stops as soon as the target leaves the
// queue and gives INFINITY when the target cannot be reached.
double networkDistance(const std::vector<std::vector<std::pair<int, double>>>& graph, int from, int to)
{
    std::vector<double> best(graph.size(), INFINITY);
    using Item = std::pair<double, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> queue;
    best[from] = 0;
    queue.push({0, from});
    while (!queue.empty()) {
        const auto [d, n] = queue.top();
        queue.pop();
        if (n == to)
            return d;
        if (d > best[n])
            continue;
        for (const auto& [next, km] : graph[n]) {
            if (d + km < best[next]) {
                best[next] = d + km;
                queue.push({best[next], next});
            }
        }
    }
    return INFINITY;
}

OGRLineString bentLine(const Node& a, const Node& b, double km, int seedA, int seedB)
{
    Random random = Random::forKey("road", std::to_string(seedA) + "-" + std::to_string(seedB));
    const double w1 = random.uniform(-1, 1), w2 = random.uniform(-0.5, 0.5), w3 = random.uniform(-0.25, 0.25);
    // About one vertex every 4 km, with at least two pieces: a 30 km road gets 7 pieces and 8
    // points, a 5 km road 2 pieces.
    const int pieces = std::max(2, static_cast<int>(km / vertexSpacingKm));
    const double dx = b.lon - a.lon, dy = b.lat - a.lat;
    OGRLineString line;
    for (int i = 0; i <= pieces; ++i) {
        const double t = static_cast<double>(i) / pieces;
        const double s = std::numbers::pi * t;
        // Every sine term is zero at t = 0 and t = 1, so the ends stay on the nodes. The offset is
        // at most 0.05 × 1.75 of the length, taken along the perpendicular (-dy, dx).
        const double offset = bendFraction * (w1 * std::sin(s) + w2 * std::sin(2 * s) + w3 * std::sin(3 * s));
        line.addPoint(a.lon + dx * t - dy * offset, a.lat + dy * t + dx * offset);
    }
    return line;
}

} // namespace

std::vector<Road> buildRoads(const std::vector<Place>& places, const OGRGeometry& country, const OGRGeometry& water)
{
    const std::vector<Node> nodes = distinctNodes(places);
    const std::vector<Edge> edges = candidateEdges(nodes, country, water);

    std::vector<Road> roads;
    std::vector<std::vector<std::pair<int, double>>> graph(nodes.size());
    std::vector<bool> used(edges.size(), false);
    DisjointSets sets(static_cast<int>(nodes.size()));
    for (size_t i = 0; i < edges.size(); ++i) {
        const Edge& e = edges[i];
        // join fails when the ends are already connected, so the trunk is a spanning forest of the
        // candidates; a crossing link still enters it when no cheaper link joins its ends.
        if (!sets.join(e.a, e.b))
            continue;
        used[i] = true;
        graph[e.a].push_back({e.b, e.km});
        graph[e.b].push_back({e.a, e.km});
        roads.push_back({bentLine(nodes[e.a], nodes[e.b], e.km, e.a, e.b), true});
    }
    for (size_t i = 0; i < edges.size(); ++i) {
        const Edge& e = edges[i];
        // cost > km holds exactly for penalised links, so no loop link crosses water or leaves the
        // country.
        if (used[i] || e.cost > e.km || e.km > longestLoopKm)
            continue;
        // Example: a 50 km link whose ends are 70 km apart by the network is skipped, since 70 <
        // 80, while one facing a 90 km detour is added. An unreachable pair gives INFINITY and is
        // added.
        if (networkDistance(graph, e.a, e.b) < loopDetourFactor * e.km)
            continue;
        // The link joins the graph at once, so later candidates, taken in cost order, measure
        // their detour with it.
        graph[e.a].push_back({e.b, e.km});
        graph[e.b].push_back({e.a, e.km});
        roads.push_back({bentLine(nodes[e.a], nodes[e.b], e.km, e.a, e.b), false});
    }
    return roads;
}

} // namespace sample_data
