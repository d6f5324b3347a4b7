/*
 * Builds the panel's left-side layout and keeps its floating controls and its municipality
 * selector in step. The constructor stacks the search bar, then a map area where the map control
 * and the web browser share one grid cell, then the status strip. It then floats the navigation
 * pad and the colouring bar over the map. The panel filters its own, the map's and the colouring
 * bar's events: resizes re-anchor the pad to the right edge, any move, resize, show or hide
 * rebuilds the rectangles the map keeps labels off, and the map's wheel is taken for zooming.
 * Selector edits pass through resolveSelectorText and commitSelectorValue, which remember the last
 * committed value so that one confirmation raises one search.
 */
#include "ui/map_panel.h"

#include "core/indicators/indicator_set.h"
#include "core/map/map_error.h"
#include "core/records/municipality_code.h"
#include "core/session/municipality_session.h"

#include "ui/artwork.h"
#include "ui/browser_widget.h"
#include "ui/error_report.h"
#include "ui/map_control.h"
#include "ui/name_completer.h"
#include "ui/thematic_bar.h"
#include "ui/widget_naming.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// The %1 in the two selector hints takes the typed text after its whitespace is simplified.
const char kSearchHint[] = "Buscar Municipio";
const char kSeveralContain[] = "Varios municipios contienen «%1»: elija uno";
const char kOneContains[] = "Un municipio contiene «%1»: elíjalo en la lista";
const char kZoomBarTip[] = "Acercamiento: arriba, más cerca; abajo, todo el país";
const char kZoomInTip[] = "Acercar";
const char kZoomOutTip[] = "Alejar";
const char kPanUpTip[] = "Desplazar el mapa hacia el norte";
const char kPanLeftTip[] = "Desplazar el mapa hacia el oeste";
const char kPanRightTip[] = "Desplazar el mapa hacia el este";
const char kPanDownTip[] = "Desplazar el mapa hacia el sur";
const char kIdentifyTip[] = "Identificar: haga clic en un municipio del mapa para elegirlo";

// The pad's design rectangles assume a 600-pixel panel. The minimum width keeps the pad inside the
// panel when it is shifted left by up to 90 pixels.
const int kDesignMapPanelWidth = 600;
const int kMinimumMapPanelWidth = 510;
// These are panel coordinates, and the bar is moved only once, in the constructor, not on resize.
const QPoint kThematicBarCorner(6, 47); // over the map's top left corner, below the search bar

// The navigation pad floats over the map, anchored to the panel's top-right corner.
struct PadPlacement {
    const char* name;
    QRect designBounds; // in the 600-pixel-wide design panel
};
// Each name must equal the object name its control gets in buildNavigationPad, because
// placeNavigationPad and updateMapOverlays look the controls up by it and use the result without a
// null check. Together the rectangles span x 502 to 575 and y 56 to 349 in the design panel.
const PadPlacement kPad[] = {
    {"cxTrackBar1", QRect(522, 170, 33, 153)}, {"cxButton1", QRect(526, 144, 25, 25)},
    {"cxButton2", QRect(526, 324, 25, 25)},    {"cxButton3", QRect(526, 56, 25, 25)},
    {"cxButton4", QRect(502, 80, 25, 25)},     {"cxButton7", QRect(526, 80, 25, 25)},
    {"cxButton5", QRect(550, 80, 25, 25)},     {"cxButton6", QRect(526, 104, 25, 25)},
};

// These buttons take no keyboard focus, so a click on them leaves the focus where it was, for
// instance in the selector.
QPushButton* padButton(QWidget* parent, const char* name, const QString& text, const QIcon& icon = {},
                       const char* toolTip = nullptr)
{
    auto* button = named(new QPushButton(text, parent), name);
    button->setIcon(icon);
    if (toolTip)
        button->setToolTip(QString::fromUtf8(toolTip));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

MapPanel::MapPanel(const Platform& platform, QWidget* parent) : QWidget(parent), platform_(platform)
{
    setObjectName(QStringLiteral("Panel1"));
    setMinimumWidth(kMinimumMapPanelWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildSearchBar());

    // Both views sit in cell 0,0 of one grid, so they overlap, and the show, hide, raise and lower
    // calls in the view handlers decide which one is seen.
    mapArea = named(new QWidget(this), "MapArea");
    auto* stack = new QGridLayout(mapArea);
    stack->setContentsMargins(0, 0, 0, 0);
    mapView = named(new MapControl(mapArea), "Map1");
    webMapBrowser = named(platform_.makeBrowser(mapArea), "WebBrowser3");
    stack->addWidget(mapView, 0, 0);
    stack->addWidget(webMapBrowser, 0, 0);
    layout->addWidget(mapArea, 1);
    layout->addWidget(buildStatusStrip());

    // The pad and the colouring bar are direct children of the panel, not of the map area, so they
    // are positioned in panel coordinates and raised above the map.
    buildNavigationPad();
    thematicBar = new ThematicBar(this);
    thematicBar->move(kThematicBarCorner);
    thematicBar->adjustSize();
    thematicBar->raise();
    // The filters are installed only now, once mapView, thematicBar and every pad control exist,
    // since eventFilter reaches all of them.
    installEventFilter(this);
    mapView->installEventFilter(this); // the map's wheel goes to the track bar first
    thematicBar->installEventFilter(this);
    wireEvents();
}

MapPanel::~MapPanel()
{
    // Destroying a focused child moves the focus, and its signals would reach handlers whose
    // members are already gone: no child reaches the panel from here on.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

QWidget* MapPanel::buildSearchBar()
{
    searchBar = named(new QWidget(this), "Panel2");
    // The fixed heights of the search bar and the status strip leave all remaining height to the
    // map area, which the constructor adds with stretch 1.
    searchBar->setFixedHeight(41);

    searchLabel = named(new QLabel(QStringLiteral("Municipio de:"), searchBar), "Label2");
    searchLabel->setFont(pixelFont(QStringLiteral("Calibri"), 15));
    searchLabel->move(12, 10);

    municipalitySelector = named(new QComboBox(searchBar), "cxComboBox1");
    // Editable with NoInsert: typed text is never added to the list, which changes only through
    // setMunicipalityNames.
    municipalitySelector->setEditable(true);
    municipalitySelector->setInsertPolicy(QComboBox::NoInsert);
    municipalitySelector->setFont(pixelFont(QStringLiteral("Calibri"), 15, true));
    municipalitySelector->setToolTip(QString::fromUtf8(kSearchHint));
    municipalitySelector->setMaxVisibleItems(20);
    municipalitySelector->setGeometry(104, 7, 249, 28);
    installNameCompleter(municipalitySelector);
    // Return fires returnPressed and then editingFinished. The first commits and searches; the
    // second finds the same value already committed and unconfirmed, so it does nothing, and one
    // Return gives one search. Leaving the field without Return runs only the unconfirmed commit.
    connect(municipalitySelector, &QComboBox::activated, this, [this] { commitSelectorValue(true); });
    connect(municipalitySelector->lineEdit(), &QLineEdit::returnPressed, this, [this] { commitSelectorValue(true); });
    connect(municipalitySelector->lineEdit(), &QLineEdit::editingFinished, this, [this] { commitSelectorValue(false); });

    searchButton = padButton(searchBar, "cxButton12", QString(), artwork::glyph(artwork::Glyph::Magnifier));
    searchButton->setToolTip(QString::fromUtf8(kSearchHint));
    searchButton->setGeometry(352, 6, 28, 28);

    gisViewButton = named(new QPushButton(QStringLiteral("Vista SIG"), searchBar), "cxButton8");
    gisViewButton->setGeometry(382, 8, 65, 25);
    webMapViewButton = named(new QPushButton(QStringLiteral("Vista Mapa Web"), searchBar), "cxButton9");
    webMapViewButton->setGeometry(448, 8, 105, 25);
    return searchBar;
}

QWidget* MapPanel::buildStatusStrip()
{
    statusStrip = named(new QWidget(this), "Panel5");
    statusStrip->setFixedHeight(26);
    pointerReadoutLabel = named(new QLabel(statusStrip), "Label1");
    pointerReadoutLabel->setGeometry(84, 6, 330, 15);
    pdmButton = named(new QPushButton(QStringLiteral("PDM"), statusStrip), "cxButton14");
    pdmButton->setGeometry(426, 2, 85, 22);
    fichaIneButton = named(new QPushButton(QStringLiteral("Ficha INE"), statusStrip), "cxButton13");
    fichaIneButton->setGeometry(514, 2, 85, 22);
    // The document buttons start hidden: showMunicipality shows Ficha INE as the choice allows,
    // and clearMunicipality hides both.
    pdmButton->hide();
    fichaIneButton->hide();
    return statusStrip;
}

void MapPanel::buildNavigationPad()
{
    zoomBar = named(new QSlider(Qt::Vertical, this), "cxTrackBar1");
    // Position 9 is the whole country, the same 9 that resetZoomPosition and lastZoomPosition_
    // use. Each lower position zooms closer, and a page step moves one position, like an arrow
    // key.
    zoomBar->setRange(0, 9);
    zoomBar->setValue(9);
    zoomBar->setPageStep(1);
    zoomBar->setInvertedAppearance(true); // position 0, the deepest zoom, next to "+"
    zoomBar->setInvertedControls(true);   // so the Up key moves the handle up, towards "+"
    zoomBar->setTickPosition(QSlider::TicksBothSides);
    zoomBar->setTickInterval(1);

    zoomBar->setToolTip(QString::fromUtf8(kZoomBarTip));
    zoomInButton = padButton(this, "cxButton1", QStringLiteral("+"), {}, kZoomInTip);
    zoomOutButton = padButton(this, "cxButton2", QStringLiteral("-"), {}, kZoomOutTip);
    panUpButton = padButton(this, "cxButton3", QString(), artwork::glyph(artwork::Glyph::Up), kPanUpTip);
    panLeftButton = padButton(this, "cxButton4", QString(), artwork::glyph(artwork::Glyph::Left), kPanLeftTip);
    identifyButton = padButton(this, "cxButton7", QString(), artwork::glyph(artwork::Glyph::Pointer), kIdentifyTip);
    panRightButton = padButton(this, "cxButton5", QString(), artwork::glyph(artwork::Glyph::Right), kPanRightTip);
    panDownButton = padButton(this, "cxButton6", QString(), artwork::glyph(artwork::Glyph::Down), kPanDownTip);
    // The identify mode shows: its button stays pressed while the next click identifies.
    identifyButton->setCheckable(true);
    // The pad is placed once now, at whatever width the panel has; the Resize filter places it
    // again on every later size change.
    placeNavigationPad();
}

void MapPanel::placeNavigationPad()
{
    // Example: a 700-pixel panel gives a shift of 100, so the track bar goes to x 622; at the
    // 510-pixel minimum the shift is -90, which puts it at x 432. Only x moves, and y keeps its
    // design value.
    const int shift = width() - kDesignMapPanelWidth;
    for (const PadPlacement& placement : kPad) {
        auto* control = findChild<QWidget*>(QString::fromLatin1(placement.name), Qt::FindDirectChildrenOnly);
        control->setGeometry(placement.designBounds.translated(shift, 0));
        // Raising each control keeps it drawn above the map area, which occupies the same place.
        control->raise();
    }
}

// Labels and the legend keep off "Colorear por:" and the navigation pad.
void MapPanel::updateMapOverlays()
{
    // This is the map's top-left corner in panel coordinates; subtracting it turns the
    // panel-relative geometry of the bar and the pad into map pixels.
    const QPoint origin = mapView->mapTo(this, QPoint());
    QList<QRectF> overlays;
    // isVisibleTo(this) counts the bar as shown whenever it would be visible within the panel,
    // even while the panel itself is still hidden.
    if (thematicBar->isVisibleTo(this))
        overlays.append(QRectF(thematicBar->geometry().translated(-origin)));
    QRect pad;
    // The pad counts as one rectangle, the union of its eight controls. In the design layout that
    // union is QRect(502, 56, 73, 293) plus the shift, before the map origin is subtracted.
    for (const PadPlacement& placement : kPad)
        pad = pad.united(findChild<QWidget*>(QString::fromLatin1(placement.name), Qt::FindDirectChildrenOnly)->geometry());
    overlays.append(QRectF(pad.translated(-origin)));
    mapView->setOverlays(overlays);
}

bool MapPanel::eventFilter(QObject* watched, QEvent* event)
{
    // A Resize of the panel moves the pad first, and only afterwards are the overlays rebuilt, so
    // they read the new pad positions.
    if (watched == this && event->type() == QEvent::Resize)
        placeNavigationPad();
    const bool moved = event->type() == QEvent::Resize || event->type() == QEvent::Move
                       || event->type() == QEvent::Show || event->type() == QEvent::Hide;
    if (moved && (watched == mapView || watched == thematicBar || watched == this))
        updateMapOverlays();
    // The wheel is checked last, and a wheel it consumes never reaches the map control itself.
    if (watched == mapView && handleMapWheel(event))
        return true;
    return QWidget::eventFilter(watched, event);
}

void MapPanel::setSelectorText(const QString& text)
{
    // This commits as confirmed, so even text equal to the committed value searches again.
    municipalitySelector->setEditText(text);
    commitSelectorValue(true);
}

void MapPanel::setMunicipalityNames(const QStringList& names)
{
    // On an editable combo, clear and addItems change the edit text, so the typed text is saved
    // and restored, and index -1 leaves no list item chosen.
    const QString typed = municipalitySelector->currentText();
    municipalitySelector->clear();
    municipalitySelector->addItems(names);
    municipalitySelector->setCurrentIndex(-1);
    municipalitySelector->setEditText(typed);
}

void MapPanel::showSelectedName(const QString& name)
{
    // Recording the name as committed means that leaving the selector with it unchanged raises no
    // search, while Return on it still does.
    committedSelectorValue_ = name;
    municipalitySelector->setEditText(name);
}

QStringList MapPanel::selectorNames() const
{
    QStringList names;
    // The names are read back from the combo in list order rather than kept in a separate list.
    names.reserve(municipalitySelector->count());
    for (int i = 0; i < municipalitySelector->count(); ++i)
        names.append(municipalitySelector->itemText(i));
    return names;
}

// A six-digit INE code, or typed text that names exactly one list name, becomes that name;
// text that several names contain (or part of one name) commits nothing: the suggestions open
// when the user confirmed it, and the status bar says why nothing was chosen.
std::optional<QString> MapPanel::resolveSelectorText(bool confirmed)
{
    const QString text = municipalitySelector->currentText();
    // A code is returned trimmed and skips name matching, so it need not appear in the list.
    if (isSafeMunicipalityCode(text.trimmed()))
        return text.trimmed();
    const TypedNameMatch match = matchTypedName(selectorNames(), text);
    if (match.kind == TypedNameMatch::Ambiguous) {
        // Without confirmation, as when focus leaves the field, ambiguous text stays silent and
        // uncommitted.
        if (confirmed) {
            showNameSuggestions(municipalitySelector);
            const QString typed = text.simplified();
            // containing counts the names that hold the text: a count of 1 gives the one-name
            // hint, and more than 1 gives the several-names hint.
            emit selectorHint(match.containing > 1 ? QString::fromUtf8(kSeveralContain).arg(typed)
                                                   : QString::fromUtf8(kOneContains).arg(typed));
        }
        return std::nullopt;
    }
    if (commitsName(match)) {
        // The edit text takes the list's spelling, so the committed value and the selector agree.
        municipalitySelector->setEditText(match.name);
        return match.name;
    }
    // Text that matches no name is still committed as typed, untrimmed, and searched for.
    return text;
}

// The committed value changes when the user picks a name, confirms typed text,
// or the program sets the text. Leaving the selector with an unchanged value raises nothing;
// confirming it again searches again, so Return brings the municipality back into view.
void MapPanel::commitSelectorValue(bool confirmed)
{
    const std::optional<QString> resolved = resolveSelectorText(confirmed);
    if (!resolved)
        return;
    const QString text = *resolved;
    // Unconfirmed and unchanged text does nothing, whereas confirmed text searches even when it is
    // unchanged.
    if (text == committedSelectorValue_ && !confirmed)
        return;
    // The value is recorded before the search starts, so any later unconfirmed commit compares
    // against the new value.
    committedSelectorValue_ = text;
    reportingErrors(this, [this] { requestSearch(); });
}

std::optional<QString> MapPanel::confirmSelectorText()
{
    // This is for callers that run the search themselves: the text is resolved and recorded like a
    // confirmed commit, but searchRequested is not emitted. Ambiguous text records nothing.
    const std::optional<QString> resolved = resolveSelectorText(true);
    if (resolved)
        committedSelectorValue_ = *resolved;
    return resolved;
}
