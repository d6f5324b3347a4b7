#pragma once

#include "core/map/map_geometry.h"

#include <QObject>
#include <QString>

#include <optional>

class MapModel;

// What choosing a municipality decides, before any window shows it.
struct MunicipalityChoice {
    QString code; // the layer's CODSECCION
    QString name; // as it was asked for
    MapPolygon polygon;
    MapRectangle extent;       // the polygon's bounds: the area to show
    int zoomLevel = 9;         // the track bar position for that area
    bool showsFichaIne = true; // false for the municipalities without an atlas sheet
};

// The municipality layer's name for a six-digit INE code; empty for any other text or an unknown code.
QString municipalityNameOfCode(const MapModel& map, const QString& code);

// The municipality the program shows, and the rules that choose it by name on the map's
// municipality layer. The window, the batch tools and the tests follow its signals.
class MunicipalitySession : public QObject {
    Q_OBJECT
public:
    explicit MunicipalitySession(const MapModel& map, QObject* parent = nullptr);

    // Looks the name up exactly (case and accents count). Found, it becomes current and its
    // tables are due: panelLoadDue() comes from the event loop once the caller has returned.
    std::optional<MunicipalityChoice> select(const QString& name);

    // The last municipality found; a search that finds nothing leaves it, as the code its
    // tables are read by, but no longer shown.
    const std::optional<MunicipalityChoice>& lastFound() const { return lastFound_; }
    QString code() const { return lastFound_ ? lastFound_->code : QString(); }
    QString name() const { return lastFound_ ? lastFound_->name : QString(); }
    // False before any search and after one that found nothing.
    bool isShown() const { return shown_; }

signals:
    void selected(const MunicipalityChoice& choice);
    void notFound(const QString& name);
    // The current municipality's tables should be loaded now.
    void panelLoadDue();

private:
    const MapModel& map_;
    std::optional<MunicipalityChoice> lastFound_;
    bool shown_ = false;
};
