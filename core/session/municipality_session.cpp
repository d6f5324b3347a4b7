#include "core/session/municipality_session.h"

#include "core/map/layer_names.h"
#include "core/map/map_model.h"
#include "core/records/municipality_code.h"
#include "core/session/ficha_ine.h"
#include "core/session/zoom_level.h"

#include <QPointer>

namespace {

const char kNameField[] = "MUNICIPIO";
const char kCodeField[] = "CODSECCION";

} // namespace

QString municipalityNameOfCode(const MapModel& map, const QString& code)
{
    if (!isSafeMunicipalityCode(code))
        return {};
    const MapLayer& municipalities = map.layers().item(QString::fromLatin1(layer_names::Municipalities));
    const std::vector<MapFeature> found = municipalities.featuresWhere(QString::fromLatin1(kCodeField), code);
    return found.empty() ? QString() : found.front().text(QString::fromLatin1(kNameField));
}

MunicipalitySession::MunicipalitySession(const MapModel& map, QObject* parent) : QObject(parent), map_(map) {}

std::optional<MunicipalityChoice> MunicipalitySession::select(const QString& name)
{
    const MapLayer& municipalities = map_.layers().item(QString::fromLatin1(layer_names::Municipalities));
    const std::vector<MapFeature> found = municipalities.featuresWhere(QString::fromLatin1(kNameField), name);
    if (found.empty()) {
        shown_ = false;
        emit notFound(name);
        return std::nullopt;
    }
    MunicipalityChoice choice;
    choice.polygon = found.front().polygon();
    choice.extent = choice.polygon.extent();
    choice.zoomLevel = zoomLevelFor(choice.extent.height(), map_.fullExtent().height());
    choice.code = found.front().text(QString::fromLatin1(kCodeField));
    choice.name = name;
    choice.showsFichaIne = !hasNoFichaIne(choice.code);
    lastFound_ = choice;
    shown_ = true;
    emit selected(choice);
    // Queued: the load reads the code current when it runs, after the caller's handler.
    QMetaObject::invokeMethod(this, &MunicipalitySession::panelLoadDue, Qt::QueuedConnection);
    return choice;
}
