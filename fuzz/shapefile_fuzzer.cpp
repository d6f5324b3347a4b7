// Arbitrary bytes as a map layer's .shp, .shx and .dbf, read through GDAL's in-memory files the
// way the map reads a layer, then used the way the map uses one: drawn, searched by a point and
// by a field's value. A damaged layer may only end in MapError; anything else is a finding.
//
// Input: one byte of flags (bit 0: a .cpg file names the code page), the .shp's and the .shx's
// sizes as 32-bit little-endian numbers, the .shp's bytes, the .shx's bytes; the rest is the .dbf.
#include "core/map/layer_collection.h"
#include "core/map/map_error.h"
#include "core/map/map_layer.h"
#include "core/map/map_renderer.h"
#include "core/map/shapefile_reader.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cpl_vsi.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

namespace {

const char kFolder[] = "/vsimem/ruvel-fuzz/";
const char kLayer[] = "capa";
const char kCodePage[] = "CP1252";

struct Reader {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;

    std::uint32_t number32()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < 4 && at < size; ++i)
            value |= std::uint32_t(data[at++]) << (8 * i);
        return value;
    }
    std::string bytes(std::size_t wanted)
    {
        const std::size_t taken = std::min(wanted, size - at);
        std::string out(reinterpret_cast<const char*>(data + at), taken);
        at += taken;
        return out;
    }
};

std::string pathOf(const char* extension)
{
    return std::string(kFolder) + kLayer + extension;
}

void putFile(const char* extension, const std::string& bytes)
{
    VSILFILE* file = VSIFOpenL(pathOf(extension).c_str(), "wb");
    if (!file || VSIFWriteL(bytes.data(), 1, bytes.size(), file) != bytes.size())
        std::abort(); // the harness itself failed: no input can be judged
    VSIFCloseL(file);
}

void useLayer(std::shared_ptr<const Dataset> dataset)
{
    auto layer = std::make_shared<MapLayer>();
    layer->setDataset(dataset);
    if (!dataset->fieldNames.isEmpty()) {
        const QString field = dataset->fieldNames.first();
        if (dataset->kind == ShapeKind::Point) {
            auto labels = std::make_shared<LabelRenderer>();
            labels->setField(field);
            labels->setDrawBackground(true);
            layer->setRenderer(labels);
        } else {
            auto classes = std::make_shared<ValueMapRenderer>();
            classes->setField(field);
            classes->setValueCount(1);
            if (!dataset->features.empty())
                classes->setValue(0, dataset->features.front().attributes.value(0));
            layer->setRenderer(classes);
        }
        const QString value = dataset->features.empty() ? QString() : dataset->features.back().attributes.value(0);
        (void)layer->featuresWhere(field, value);
    }
    const MapRectangle extent = layer->extent();
    (void)layer->featuresAt(extent.center());

    LayerCollection layers;
    layers.add(layer);
    QImage image(48, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderMap(painter, Viewport(extent, QSizeF(image.size())), layers);
    MapRectangle zoomed = extent;
    zoomed.scale(1.0 / 64);
    renderMap(painter, Viewport(zoomed, QSizeF(image.size())), layers);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Labels are drawn with fonts, which want a GUI application; no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "shapefile_fuzzer";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Reader input{data, size};
    const std::uint8_t flags = size > 0 ? data[input.at++] : 0;
    const std::uint32_t shpSize = input.number32();
    const std::uint32_t shxSize = input.number32();
    putFile(".shp", input.bytes(shpSize));
    putFile(".shx", input.bytes(shxSize));
    putFile(".dbf", input.bytes(size));
    if (flags & 1)
        putFile(".cpg", kCodePage);
    else
        VSIUnlink(pathOf(".cpg").c_str());

    try {
        useLayer(readShapefile(QString::fromStdString(pathOf(".shp")), QString::fromLatin1(kLayer)));
    } catch (const MapError&) {
    }
    return 0;
}
