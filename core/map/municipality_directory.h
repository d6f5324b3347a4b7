#pragma once

#include <QList>
#include <QString>

// The municipalities of a data folder's map layer: code ("CODSECCION"), name
// ("MUNICIPIO") and department ("DEPARTAM_1"), in the layer's order. Lakes and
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
