/*
 * Reads one feature of a shared dataset by its index, giving field values by name and its shape as
 * a polygon; each throws MapError on a mismatch.
 */
#include "core/map/map_feature.h"

#include "core/map/map_error.h"

MapFeature::MapFeature(std::shared_ptr<const Dataset> dataset, std::size_t index)
    : dataset_(std::move(dataset)), index_(index)
{
}

QString MapFeature::text(const QString& field) const
{
    // A negative column means the dataset has no such field.
    const int column = dataset_->fieldIndex(field);
    if (column < 0)
        throw MapError(QStringLiteral("El campo «%1» no existe en la capa «%2».").arg(field, dataset_->name));
    return feature().attributes[column];
}

MapPolygon MapFeature::polygon() const
{
    if (feature().shape->kind() != ShapeKind::Polygon)
        throw MapError(QStringLiteral("El valor del campo no es un polígono."));
    return MapPolygon(feature().shape);
}
