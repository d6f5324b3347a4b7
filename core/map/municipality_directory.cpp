/*
 * Reads the municipality layer of a data folder's "bases" database into a list of code, name and
 * department entries. readMunicipalityDirectory opens the connection and hands the layer to
 * municipalityEntries, which looks up the fields and filters the features. departmentName only
 * changes the spelling of a department for display.
 */
#include "core/map/municipality_directory.h"

#include "core/map/data_connection.h"
#include "core/map/layer_names.h"
#include "core/map/map_error.h"
#include "core/records/municipality_code.h"

#include <QDir>

QList<MunicipalityEntry> readMunicipalityDirectory(const QString& dataFolder)
{
    DataConnection connection;
    connection.setDatabase(QDir(dataFolder).filePath(QStringLiteral("bases")));
    // A folder that cannot be connected throws, and the message carries the database path the
    // connection holds.
    if (!connection.connect())
        throw MapError(QStringLiteral("No se encuentra la carpeta de datos %1").arg(connection.database()));
    return municipalityEntries(*connection.findDataset(QString::fromLatin1(layer_names::Municipalities)));
}

QList<MunicipalityEntry> municipalityEntries(const Dataset& layer)
{
    const int codeField = layer.fieldIndex(QString::fromLatin1(municipality_fields::Code));
    const int nameField = layer.fieldIndex(QString::fromLatin1(municipality_fields::Name));
    const int departmentField = layer.fieldIndex(QString::fromLatin1(municipality_fields::Department));
    // The department field may be missing: its index is then -1, and QList::value gives an empty
    // string for every entry.
    if (codeField < 0 || nameField < 0)
        throw MapError(QStringLiteral("La capa de municipios no tiene los campos CODSECCION y MUNICIPIO"));
    QList<MunicipalityEntry> entries;
    for (const Feature& feature : layer.features) {
        const QString code = feature.attributes.value(codeField);
        // Features whose code isSafeMunicipalityCode rejects are skipped, and the rest keep the
        // layer's order.
        if (isSafeMunicipalityCode(code))
            entries.append({code, feature.attributes.value(nameField), feature.attributes.value(departmentField)});
    }
    return entries;
}

QString departmentName(const QString& layerValue)
{
    return layerValue == QLatin1String("Potosi") ? QStringLiteral("Potosí") : layerValue;
}
