#pragma once

#include "core/map/map_geometry.h"
#include "core/map/municipality_directory.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class MapModel;

// What choosing a municipality decides, before any window shows it.
struct MunicipalityChoice {
    QString code; // the six-digit INE code
    QString name; // the map layer's
    MapPolygon polygon;
    MapRectangle extent;       // the polygon's bounds: the area to show
    bool showsFichaIne = true; // false for the municipalities without an atlas sheet
};

// The municipality the program shows, chosen on the map's municipality layer by its code; names
// and map points lead to a code first. The window, the batch tools and the tests follow its signals.
class MunicipalitySession : public QObject {
    Q_OBJECT
public:
    explicit MunicipalitySession(const MapModel& map, QObject* parent = nullptr);

    // The layer's municipalities (lakes and salt flats left out), in the layer's order; read
    // once the map has its layers, again after they change.
    QList<MunicipalityEntry> municipalities() const;
    // The municipality with this code, this exact name (case and accents count), or under this
    // map point; none for anything else.
    std::optional<MunicipalityEntry> municipalityOfCode(const QString& code) const;
    std::optional<MunicipalityEntry> municipalityNamed(const QString& name) const;
    std::optional<MunicipalityEntry> municipalityAt(const MapPoint& point) const;

    // Found, the municipality becomes current and its tables are due: panelLoadDue() comes from
    // the event loop once the caller has returned. Not found, notFound(asked) says so.
    std::optional<MunicipalityChoice> select(const QString& code);
    std::optional<MunicipalityChoice> selectByName(const QString& name);

    // The last municipality found; a search that finds nothing leaves it, as the code its
    // tables are read by, but no longer shown.
    const std::optional<MunicipalityChoice>& lastFound() const { return lastFound_; }
    QString code() const { return lastFound_ ? lastFound_->code : QString(); }
    QString name() const { return lastFound_ ? lastFound_->name : QString(); }
    // False before any search and after one that found nothing.
    bool isShown() const { return shown_; }

signals:
    void selected(const MunicipalityChoice& choice);
    void notFound(const QString& asked);
    // The current municipality's tables should be loaded now.
    void panelLoadDue();

private:
    std::optional<MunicipalityChoice> fail(const QString& asked);

    const MapModel& map_;
    std::optional<MunicipalityChoice> lastFound_;
    bool shown_ = false;
};
