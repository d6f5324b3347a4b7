/*
 * Looks up municipalities on the map's municipality layer by code, name or point, and holds the
 * current choice. Lookups have no side effects; select and selectByName change lastFound_ and
 * shown_ and emit signals. A successful select emits selected at once and queues panelLoadDue,
 * while a failed one clears shown_, keeps lastFound_ and emits notFound.
 */
#include "core/session/municipality_session.h"

#include "core/map/layer_names.h"
#include "core/map/map_model.h"
#include "core/records/municipality_code.h"
#include "core/session/ficha_ine.h"

namespace {

const QString kCodeField = QString::fromLatin1(municipality_fields::Code);
const QString kNameField = QString::fromLatin1(municipality_fields::Name);
const QString kDepartmentField = QString::fromLatin1(municipality_fields::Department);

// Throws MapError when the map has no municipality layer.
const MapLayer& municipalityLayer(const MapModel& map)
{
    return map.layers().item(QString::fromLatin1(layer_names::Municipalities));
}

// The first municipality among the features: lakes and salt flats share the layer without a code.
std::optional<MunicipalityEntry> firstMunicipality(const std::vector<MapFeature>& features)
{
    // Returns on the first feature with a safe code; features without one are skipped, and none at
    // all gives no entry.
    for (const MapFeature& feature : features) {
        const QString code = feature.text(kCodeField);
        if (isSafeMunicipalityCode(code))
            return MunicipalityEntry{code, feature.text(kNameField), feature.text(kDepartmentField)};
    }
    return std::nullopt;
}

} // namespace

MunicipalitySession::MunicipalitySession(const MapModel& map, QObject* parent) : QObject(parent), map_(map) {}

QList<MunicipalityEntry> MunicipalitySession::municipalities() const
{
    // With no layers there is no municipality layer for the lookup to find, so an empty list is
    // returned before asking; a layer without a dataset also gives an empty list.
    if (map_.layers().count() == 0)
        return {};
    const MapLayer& layer = municipalityLayer(map_);
    return layer.dataset() ? municipalityEntries(*layer.dataset()) : QList<MunicipalityEntry>();
}

std::optional<MunicipalityEntry> MunicipalitySession::municipalityOfCode(const QString& code) const
{
    // An unsafe code is rejected before it reaches the feature query.
    if (!isSafeMunicipalityCode(code))
        return std::nullopt;
    return firstMunicipality(municipalityLayer(map_).featuresWhere(kCodeField, code));
}

std::optional<MunicipalityEntry> MunicipalitySession::municipalityNamed(const QString& name) const
{
    if (name.isEmpty())
        return std::nullopt;
    return firstMunicipality(municipalityLayer(map_).featuresWhere(kNameField, name));
}

std::optional<MunicipalityEntry> MunicipalitySession::municipalityAt(const MapPoint& point) const
{
    return firstMunicipality(municipalityLayer(map_).featuresAt(point));
}

std::optional<MunicipalityChoice> MunicipalitySession::fail(const QString& asked)
{
    shown_ = false;
    emit notFound(asked);
    return std::nullopt;
}

std::optional<MunicipalityChoice> MunicipalitySession::selectByName(const QString& name)
{
    const std::optional<MunicipalityEntry> entry = municipalityNamed(name);
    // The name is resolved to a code and then goes through select, so both paths share the same
    // checks and signals.
    return entry ? select(entry->code) : fail(name);
}

std::optional<MunicipalityChoice> MunicipalitySession::select(const QString& code)
{
    if (!isSafeMunicipalityCode(code))
        return fail(code);
    const std::vector<MapFeature> found = municipalityLayer(map_).featuresWhere(kCodeField, code);
    if (found.empty())
        return fail(code);
    MunicipalityChoice choice;
    choice.code = code;
    // Only the first feature with the code supplies the name and shape.
    choice.name = found.front().text(kNameField);
    choice.polygon = found.front().polygon();
    choice.extent = choice.polygon.extent();
    choice.showsFichaIne = !hasNoFichaIne(code);
    // lastFound_ and shown_ are set before selected is emitted, so handlers already read the new
    // municipality.
    lastFound_ = choice;
    shown_ = true;
    emit selected(choice);
    // Queued: the load reads the code current when it runs, after the caller's handler.
    QMetaObject::invokeMethod(this, &MunicipalitySession::panelLoadDue, Qt::QueuedConnection);
    return choice;
}
