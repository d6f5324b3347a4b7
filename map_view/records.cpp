/*
 * Reads search results one record at a time. Records keeps the matching feature indices and a
 * position into them, and field turns the current feature's attribute, or its shape, into a
 * FieldValue.
 */
#include "map_view/records.h"

#include "map_view/map_error.h"

FieldValue::FieldValue(QString text, std::shared_ptr<const ShapeGeometry> shape)
    : text_(std::move(text)), shape_(std::move(shape))
{
}

MapPolygon FieldValue::polygon() const
{
    if (!shape_ || shape_->kind() != ShapeKind::Polygon)
        throw MapError(QStringLiteral("El valor del campo no es un polígono."));
    return MapPolygon(shape_);
}

Records::Records(std::shared_ptr<const Dataset> dataset, std::vector<int> featureIndices)
    : dataset_(std::move(dataset)), matches_(std::move(featureIndices))
{
}

void Records::moveNext()
{
    // Stops at the end, so extra calls leave atEnd true.
    if (!atEnd())
        ++position_;
}

int Records::fieldCount() const
{
    return dataset_ ? dataset_->fieldNames.size() : 0;
}

QString Records::fieldName(int index) const
{
    if (index < 0 || index >= fieldCount())
        throw MapError(QStringLiteral("El campo %1 no existe (la tabla tiene %2).").arg(index).arg(fieldCount()));
    return dataset_->fieldNames[index];
}

FieldValue Records::field(const QString& name) const
{
    if (atEnd())
        throw MapError(QStringLiteral("No hay registro actual."));
    const Feature& feature = dataset_->features[static_cast<std::size_t>(matches_[position_])];
    // Checked before the dataset's own fields, so a field named shape, in any case, is always read
    // as the geometry.
    if (name.compare(ShapeField, Qt::CaseInsensitive) == 0)
        return FieldValue(QString(), feature.shape);
    const int index = dataset_->fieldIndex(name);
    if (index < 0)
        throw MapError(QStringLiteral("El campo «%1» no existe en la capa «%2».").arg(name, dataset_->name));
    // An attribute value carries no shape, so polygon() on it throws.
    return FieldValue(feature.attributes[index], nullptr);
}
