#pragma once

#include <QList>
#include <QString>

struct Dataset;

// The municipalities of a data folder's map layer: code, name
// and department (municipality_fields), in the layer's order. Lakes and
// salt flats have no code and are left out.
struct MunicipalityEntry {
    QString code;
    QString name;
    QString department;
};

// A department as people write it: the layer keeps "Potosi" without its accent.
QString departmentName(const QString& layerValue);

// Throws std::runtime_error, with a message for the user, when the layer cannot be read.
QList<MunicipalityEntry> readMunicipalityDirectory(const QString& dataFolder);
// The same of a layer already read.
QList<MunicipalityEntry> municipalityEntries(const Dataset& layer);
