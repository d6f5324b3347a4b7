#pragma once

#include "map_view/dataset.h"

#include <QString>
#include <memory>
#include <vector>

// A field's value in a record: text, or for the "shape" field the feature's polygon.
class FieldValue {
public:
    FieldValue(QString text, std::shared_ptr<const ShapeGeometry> shape);
    QString text() const { return text_; }
    // Throws MapError unless the value is a polygon.
    MapPolygon polygon() const;

private:
    QString text_;
    std::shared_ptr<const ShapeGeometry> shape_;
};

// The result of a search: matching features in dataset order, read one at a time.
class Records {
public:
    static inline const QString ShapeField = QStringLiteral("shape");

    Records(std::shared_ptr<const Dataset> dataset, std::vector<int> featureIndices);

    // True when there is no current record.
    bool atEnd() const { return position_ >= matches_.size(); }
    void moveNext();
    int count() const { return static_cast<int>(matches_.size()); }
    int fieldCount() const;
    // Throws MapError when index is outside the table's fields.
    QString fieldName(int index) const;
    // The current record's value of a field (names ignore case). Throws MapError at the end or for
    // an unknown field.
    FieldValue field(const QString& name) const;

private:
    std::shared_ptr<const Dataset> dataset_;
    std::vector<int> matches_;
    std::size_t position_ = 0;
};
