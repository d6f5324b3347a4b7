/*
 * Finds fields by name and estimates how much memory a dataset holds.
 */
#include "core/map/dataset.h"

int Dataset::fieldIndex(const QString& fieldName) const
{
    for (int i = 0; i < fieldNames.size(); ++i) {
        if (fieldNames[i].compare(fieldName, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

std::size_t Dataset::memoryBytes() const
{
    // Capacity rather than size is counted, because reserved space is held too. Each shape adds
    // its own estimate.
    std::size_t bytes = sizeof(*this) + features.capacity() * sizeof(Feature);
    for (const Feature& feature : features) {
        for (const QString& value : feature.attributes)
            bytes += sizeof(QString) + static_cast<std::size_t>(value.capacity()) * sizeof(QChar);
        bytes += feature.shape->memoryBytes();
    }
    return bytes;
}
