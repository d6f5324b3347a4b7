#pragma once

#include "core/map/map_geometry.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// One feature of a dataset: its attributes as text, in field order, and its shape.
struct Feature {
    QStringList attributes;
    std::shared_ptr<const ShapeGeometry> shape; // never null; a feature without geometry has no parts
    QPointF labelPoint; // inside the shape, where its name is written; a point's own place
};

// A geographic dataset held in memory: read once, then only read.
struct Dataset {
    QString name;
    ShapeKind kind = ShapeKind::Polygon;
    QStringList fieldNames;
    std::vector<Feature> features;
    MapRectangle extent;

    // Field names compare without regard to case, as the table format stores them; -1 when absent.
    int fieldIndex(const QString& fieldName) const;
    std::size_t memoryBytes() const;
};
