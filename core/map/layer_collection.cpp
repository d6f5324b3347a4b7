/*
 * Holds the map's layers with the newest first, and finds a layer by index or by name. An index
 * out of range or a name not present raises MapError.
 */
#include "core/map/layer_collection.h"

#include "core/map/map_error.h"

bool LayerCollection::add(std::shared_ptr<MapLayer> layer)
{
    if (!layer || !layer->dataset())
        return false;
    // Layers are inserted at the front, so index 0 is always the most recently added layer.
    layers_.insert(layers_.begin(), std::move(layer));
    return true;
}

MapLayer& LayerCollection::item(int index) const
{
    if (index < 0 || index >= count())
        throw MapError(QStringLiteral("La capa %1 no existe (el mapa tiene %2).").arg(index).arg(count()));
    return *layers_[static_cast<std::size_t>(index)];
}

MapLayer& LayerCollection::item(const QString& name) const
{
    for (const auto& layer : layers_) {
        // If several layers share a name, the first one found, which is the most recently added,
        // is returned.
        if (layer->name() == name)
            return *layer;
    }
    throw MapError(QStringLiteral("La capa «%1» no está en el mapa.").arg(name));
}

MapRectangle LayerCollection::extent() const
{
    // With no layers, the default rectangle is returned.
    MapRectangle all;
    for (const auto& layer : layers_)
        all = all.united(layer->extent());
    return all;
}
