#pragma once

#include "core/map/dataset.h"

#include <QString>
#include <memory>

// A folder of shapefiles; a dataset is found by the file's base name.
class DataConnection {
public:
    void setDatabase(const QString& folder) { folder_ = folder; }
    QString database() const { return folder_; }
    // True when the folder exists and can be read.
    bool connect();
    bool connected() const { return connected_; }
    // Reads the dataset into memory. Throws MapError when it is missing or cannot be read.
    std::shared_ptr<const Dataset> findDataset(const QString& name) const;

private:
    QString folder_;
    bool connected_ = false;
};
