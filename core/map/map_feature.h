#pragma once

#include "core/map/dataset.h"

#include <QString>
#include <memory>

// One feature of a layer's dataset, as a lookup returns it.
class MapFeature {
public:
    MapFeature(std::shared_ptr<const Dataset> dataset, std::size_t index);

    // A field's value as text (field names ignore case). Throws MapError for a field the dataset lacks.
    QString text(const QString& field) const;
    // Throws MapError unless the feature is a polygon.
    MapPolygon polygon() const;

private:
    const Feature& feature() const { return dataset_->features[index_]; }

    std::shared_ptr<const Dataset> dataset_;
    std::size_t index_;
};
