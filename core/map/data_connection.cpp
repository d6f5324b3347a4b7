/*
 * Connects to a folder of shapefiles and reads a named layer from it as a dataset. Reading fails
 * with MapError when the folder is not connected or the layer's file is missing.
 */
#include "core/map/data_connection.h"

#include "core/map/map_error.h"
#include "core/map/shapefile_reader.h"

#include <QDir>
#include <QFileInfo>

bool DataConnection::connect()
{
    const QFileInfo folder(folder_);
    // connected_ is recomputed on every call, so a folder that has been removed shows as
    // disconnected.
    connected_ = !folder_.isEmpty() && folder.isDir() && folder.isReadable();
    return connected_;
}

std::shared_ptr<const Dataset> DataConnection::findDataset(const QString& name) const
{
    if (!connected_)
        throw MapError(QStringLiteral("La carpeta de datos del mapa no está conectada."));
    const QString path = QDir(folder_).filePath(name + QStringLiteral(".shp"));
    if (!QFileInfo::exists(path))
        throw MapError(QStringLiteral("No se encuentra la capa «%1» en la carpeta «%2».").arg(name, QDir::toNativeSeparators(folder_)));
    return readShapefile(path, name);
}
