#pragma once

#include "core/map/navigation.h"
#include "core/indicators/ranking.h"
#include "ui/platform.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <QHash>

#include <memory>
#include <optional>

class BrowserWidget;
class IndicatorSet;
class ThematicBar;
class MapControl;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class WebView;
struct MunicipalityChoice;

// The main window's left side: the municipality selector, the map (or the web map in its place)
// with its navigation pad, and the strip with the pointer readout and the document buttons.
class MapPanel : public QWidget {
    Q_OBJECT
public:
    MapPanel(const Platform& platform, QWidget* parent);
    ~MapPanel() override;

    // Components.
    QWidget* searchBar = nullptr;
    QLabel* searchLabel = nullptr;
    QComboBox* municipalitySelector = nullptr;
    QPushButton* searchButton = nullptr;
    QPushButton* gisViewButton = nullptr;
    QPushButton* webMapViewButton = nullptr;
    QWidget* mapArea = nullptr; // holds mapView and webMapBrowser in the same place
    MapControl* mapView = nullptr;
    BrowserWidget* webMapBrowser = nullptr;
    QSlider* zoomBar = nullptr;
    QPushButton* zoomInButton = nullptr;
    QPushButton* zoomOutButton = nullptr;
    QPushButton* panUpButton = nullptr;
    QPushButton* panLeftButton = nullptr;
    QPushButton* panRightButton = nullptr;
    QPushButton* panDownButton = nullptr;
    QPushButton* identifyButton = nullptr;
    QWidget* statusStrip = nullptr;
    QLabel* pointerReadoutLabel = nullptr;
    QPushButton* pdmButton = nullptr;
    QPushButton* fichaIneButton = nullptr;
    ThematicBar* thematicBar = nullptr; // "Colorear por:"

    // The map steps of the first showing; false when the data folder does not connect.
    bool buildMap(const QString& dataFolder);
    void loadWebMapPage(); // a creation step: the web map page goes behind the map
    void resetZoomPosition() { lastZoomPosition_ = 9; }

    // The selector's text as a user would type and confirm it: it is searched for.
    void setSelectorText(const QString& text);
    // The names the selector lists: those of the map's municipalities.
    void setMunicipalityNames(const QStringList& names);
    // The chosen municipality's name in the selector, without a search.
    void showSelectedName(const QString& name);
    // The name a search is for: the selector's text, or the one list name it folds to. Nothing
    // when several names contain it (their list opens).
    std::optional<QString> confirmSelectorText();

    // A found municipality: outlined, zoomed to and flashed; the web map and "Ficha INE" follow.
    void showMunicipality(const MunicipalityChoice& choice);
    // After a search that found nothing: no outline, no document buttons.
    void clearMunicipality();
    // Without a connection the web map and "Ficha INE" say why they do nothing.
    void markOffline();

    // Colours the municipalities by an indicator, or by department for an empty id; false for
    // an id the catalogue does not hold.
    bool colourBy(const QString& indicatorId);

    // Handlers.
    void applyZoomBarPosition();
    void zoomIn();
    void zoomOut();
    void panUp();
    void panLeft();
    void panRight();
    void panDown();
    void toggleIdentify();
    void showGisView();
    void showWebMapView();
    void startIdentifying();
    void showPointerReadout(int x, int y);
    void handleMapPress(Qt::MouseButton button, int x, int y);
    void requestSearch();
    void recenterWebMap();
    void applyChosenColouring();

signals:
    // The user asked for a search: the search button, or a new selector value.
    void searchRequested();
    // In identify mode the user clicked this map point.
    void identifyRequested(const MapPoint& point);
    // The map's layers were read from the data folder.
    void mapBuilt();
    // Why confirmed text chose nothing yet, for the status bar.
    void selectorHint(const QString& message);
    // The municipalities took an indicator's colours; rows rank them by it.
    void indicatorShown(const Indicator& indicator, const QList<RankingRow>& rows);
    // The map went back to the departments' colours.
    void departmentsShown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildSearchBar();
    QWidget* buildStatusStrip();
    void buildNavigationPad();
    void placeNavigationPad();
    void updateMapOverlays();
    void wireEvents();
    bool handleMapWheel(QEvent* event); // true when the event was consumed
    void zoomAbout(const QPointF& pixel, int position);
    void showZoomPosition(int position);
    QRectF uncoveredMapPart() const;
    void panStep(navigation::PanDirection direction);
    bool isWebMapActive() const;
    void commitSelectorValue(bool confirmed);
    std::optional<QString> resolveSelectorText(bool confirmed);
    QStringList selectorNames() const;

    Platform platform_;
    QString committedSelectorValue_;
    int lastZoomPosition_ = 9;
    MapRectangle workExtent_; // the extent while a zoom or pan step changes it
    WebView* webMapPage_ = nullptr; // the web map page, once loaded
    QString programFolder_;
    IndicatorSet* indicators_ = nullptr; // the data folder's, taken on the first use of an indicator
    QList<MunicipalityEntry> municipalities_; // the map layer's, read with it
    QHash<QString, std::optional<double>> valueOfCode_; // the coloured indicator's values
    QString valueUnit_;
    IndicatorSet& indicators();
};
