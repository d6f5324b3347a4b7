/*
 * Opens the sample's shapefile layers through GDAL and checks each layer's geometry type, feature
 * count, label field and companion files. It then treats the end points of each road as graph
 * nodes and merges them with a union-find. This shows that all nine department capitals fall in
 * one connected road network. openLayer returns an owned dataset, or null if the layer cannot be
 * opened.
 */
#include "sample_data/record_reader.h"

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <numeric>

namespace {

std::unique_ptr<GDALDataset> openLayer(const char* name)
{
    // GDAL drivers must be registered before Open can recognise the shapefile format.
    GDALAllRegister();
    return std::unique_ptr<GDALDataset>(
        GDALDataset::Open(sampleDir(QString("bases/") + name + ".shp").toUtf8(), GDAL_OF_VECTOR));
}

TEST(SampleDataMapLayers, EachLayerHasItsGeometryTypeLabelFieldAndCompanionFiles)
{
    const struct {
        const char* name;
        OGRwkbGeometryType type;
        const char* labelField; // nullptr: the map reads no field of this layer
        int minimumFeatures;
    } layers[] = {
        {"caminos", wkbLineString, nullptr, 100},
        {"rios_menores", wkbLineString, nullptr, 50},
        {"poblaciones", wkbPoint, "PUEBLOS", 148},
        {"capitalesdep", wkbPoint, "COMUNIDAD", 9},
    };
    for (const auto& l : layers) {
        SCOPED_TRACE(l.name);
        for (const char* extension : {".shx", ".dbf", ".prj", ".cpg"})
            EXPECT_TRUE(QFileInfo::exists(sampleDir(QString("bases/") + l.name + extension))) << extension;
        const auto ds = openLayer(l.name);
        ASSERT_TRUE(ds);
        OGRLayer* layer = ds->GetLayer(0);
        EXPECT_EQ(wkbFlatten(layer->GetGeomType()), l.type);
        EXPECT_GE(layer->GetFeatureCount(), l.minimumFeatures);
        // Empty labels are checked only for the layers whose label field the map reads.
        if (l.labelField) {
            ASSERT_GE(layer->GetLayerDefn()->GetFieldIndex(l.labelField), 0);
            for (const auto& f : *layer)
                EXPECT_STRNE(f->GetFieldAsString(l.labelField), "");
        }
    }
}

TEST(SampleDataMapLayers, RoadsJoinEveryDepartmentCapital)
{
    // Road ends sit exactly on the places they join; follow them from one capital to the rest.
    const auto roads = openLayer("caminos");
    const auto capitals = openLayer("capitalesdep");
    ASSERT_TRUE(roads && capitals);
    // Nodes are keyed by exact coordinate pairs, so two road ends join only if their doubles are
    // equal.
    std::map<std::pair<double, double>, int> node;
    std::vector<int> parent;
    // Gives a point seen for the first time the next free index and makes it its own parent. For
    // example, the first point gets 0 with parent[0] = 0, and a repeated point returns its
    // existing index.
    auto id = [&](double x, double y) {
        const auto [it, added] = node.try_emplace({x, y}, static_cast<int>(parent.size()));
        if (added)
            parent.push_back(it->second);
        return it->second;
    };
    // Follows parents up to the root and rewrites each entry on the way to point at that root.
    // Later lookups are then short.
    std::function<int(int)> root = [&](int n) { return parent[n] == n ? n : parent[n] = root(parent[n]); };
    for (const auto& f : *roads->GetLayer(0)) {
        const OGRLineString* line = f->GetGeometryRef()->toLineString();
        // Only the first and last vertex of each road become nodes. Inner vertices never join
        // roads together.
        const int a = id(line->getX(0), line->getY(0));
        const int b = id(line->getX(line->getNumPoints() - 1), line->getY(line->getNumPoints() - 1));
        // Linking the two ends' roots merges the sets reachable from either end.
        parent[root(a)] = root(b);
    }
    std::vector<int> capitalRoots;
    for (const auto& f : *capitals->GetLayer(0)) {
        const OGRPoint* p = f->GetGeometryRef()->toPoint();
        const auto it = node.find({p->getX(), p->getY()});
        // A capital that sits on no road end fails here, before any root is compared.
        ASSERT_NE(it, node.end()) << f->GetFieldAsString("COMUNIDAD") << " has no road";
        capitalRoots.push_back(root(it->second));
    }
    ASSERT_EQ(capitalRoots.size(), 9u);
    // Equal roots for all nine capitals mean one connected component.
    for (int r : capitalRoots)
        EXPECT_EQ(r, capitalRoots.front());
}

} // namespace
