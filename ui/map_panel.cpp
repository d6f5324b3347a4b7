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

const int kDesignMapPanelWidth = 600;
const int kMinimumMapPanelWidth = 510;
const QPoint kThematicBarCorner(6, 47); // over the map's top left corner, below the search bar

// The navigation pad floats over the map, anchored to the panel's top-right corner.
struct PadPlacement {
    const char* name;
    QRect designBounds; // in the 600-pixel-wide design panel
};
const PadPlacement kPad[] = {
    {"cxTrackBar1", QRect(522, 170, 33, 153)}, {"cxButton1", QRect(526, 144, 25, 25)},
    {"cxButton2", QRect(526, 324, 25, 25)},    {"cxButton3", QRect(526, 56, 25, 25)},
    {"cxButton4", QRect(502, 80, 25, 25)},     {"cxButton7", QRect(526, 80, 25, 25)},
    {"cxButton5", QRect(550, 80, 25, 25)},     {"cxButton6", QRect(526, 104, 25, 25)},
};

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

    MapArea = named(new QWidget(this), "MapArea");
    auto* stack = new QGridLayout(MapArea);
    stack->setContentsMargins(0, 0, 0, 0);
    Map1 = named(new MapControl(MapArea), "Map1");
    WebBrowser3 = named(platform_.makeBrowser(MapArea), "WebBrowser3");
    stack->addWidget(Map1, 0, 0);
    stack->addWidget(WebBrowser3, 0, 0);
    layout->addWidget(MapArea, 1);
    layout->addWidget(buildStatusStrip());

    buildNavigationPad();
    thematicBar = new ThematicBar(this);
    thematicBar->move(kThematicBarCorner);
    thematicBar->adjustSize();
    thematicBar->raise();
    installEventFilter(this);
    Map1->installEventFilter(this); // the map's wheel goes to the track bar first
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
    Panel2 = named(new QWidget(this), "Panel2");
    Panel2->setFixedHeight(41);

    Label2 = named(new QLabel(QStringLiteral("Municipio de:"), Panel2), "Label2");
    Label2->setFont(pixelFont(QStringLiteral("Calibri"), 15));
    Label2->move(12, 10);

    cxComboBox1 = named(new QComboBox(Panel2), "cxComboBox1");
    cxComboBox1->setEditable(true);
    cxComboBox1->setInsertPolicy(QComboBox::NoInsert);
    cxComboBox1->setFont(pixelFont(QStringLiteral("Calibri"), 15, true));
    cxComboBox1->setToolTip(QString::fromUtf8(kSearchHint));
    cxComboBox1->setMaxVisibleItems(20);
    cxComboBox1->setGeometry(104, 7, 249, 28);
    installNameCompleter(cxComboBox1);
    connect(cxComboBox1, &QComboBox::activated, this, [this] { commitSelectorValue(true); });
    connect(cxComboBox1->lineEdit(), &QLineEdit::returnPressed, this, [this] { commitSelectorValue(true); });
    connect(cxComboBox1->lineEdit(), &QLineEdit::editingFinished, this, [this] { commitSelectorValue(false); });

    cxButton12 = padButton(Panel2, "cxButton12", QString(), artwork::glyph(artwork::Glyph::Magnifier));
    cxButton12->setToolTip(QString::fromUtf8(kSearchHint));
    cxButton12->setGeometry(352, 6, 28, 28);

    cxButton8 = named(new QPushButton(QStringLiteral("Vista SIG"), Panel2), "cxButton8");
    cxButton8->setGeometry(382, 8, 65, 25);
    cxButton9 = named(new QPushButton(QStringLiteral("Vista Mapa Web"), Panel2), "cxButton9");
    cxButton9->setGeometry(448, 8, 105, 25);
    return Panel2;
}

QWidget* MapPanel::buildStatusStrip()
{
    Panel5 = named(new QWidget(this), "Panel5");
    Panel5->setFixedHeight(26);
    Label1 = named(new QLabel(Panel5), "Label1");
    Label1->setGeometry(84, 6, 330, 15);
    cxButton14 = named(new QPushButton(QStringLiteral("PDM"), Panel5), "cxButton14");
    cxButton14->setGeometry(426, 2, 85, 22);
    cxButton13 = named(new QPushButton(QStringLiteral("Ficha INE"), Panel5), "cxButton13");
    cxButton13->setGeometry(514, 2, 85, 22);
    cxButton14->hide();
    cxButton13->hide();
    return Panel5;
}

void MapPanel::buildNavigationPad()
{
    cxTrackBar1 = named(new QSlider(Qt::Vertical, this), "cxTrackBar1");
    cxTrackBar1->setRange(0, 9);
    cxTrackBar1->setValue(9);
    cxTrackBar1->setPageStep(1);
    cxTrackBar1->setInvertedAppearance(true); // position 0, the deepest zoom, next to "+"
    cxTrackBar1->setInvertedControls(true);   // so the Up key moves the handle up, towards "+"
    cxTrackBar1->setTickPosition(QSlider::TicksBothSides);
    cxTrackBar1->setTickInterval(1);

    cxTrackBar1->setToolTip(QString::fromUtf8(kZoomBarTip));
    cxButton1 = padButton(this, "cxButton1", QStringLiteral("+"), {}, kZoomInTip);
    cxButton2 = padButton(this, "cxButton2", QStringLiteral("-"), {}, kZoomOutTip);
    cxButton3 = padButton(this, "cxButton3", QString(), artwork::glyph(artwork::Glyph::Up), kPanUpTip);
    cxButton4 = padButton(this, "cxButton4", QString(), artwork::glyph(artwork::Glyph::Left), kPanLeftTip);
    cxButton7 = padButton(this, "cxButton7", QString(), artwork::glyph(artwork::Glyph::Pointer), kIdentifyTip);
    cxButton5 = padButton(this, "cxButton5", QString(), artwork::glyph(artwork::Glyph::Right), kPanRightTip);
    cxButton6 = padButton(this, "cxButton6", QString(), artwork::glyph(artwork::Glyph::Down), kPanDownTip);
    // The identify mode shows: its button stays pressed while the next click identifies.
    cxButton7->setCheckable(true);
    placeNavigationPad();
}

void MapPanel::placeNavigationPad()
{
    const int shift = width() - kDesignMapPanelWidth;
    for (const PadPlacement& placement : kPad) {
        auto* control = findChild<QWidget*>(QString::fromLatin1(placement.name), Qt::FindDirectChildrenOnly);
        control->setGeometry(placement.designBounds.translated(shift, 0));
        control->raise();
    }
}

// Labels and the legend keep off "Colorear por:" and the navigation pad.
void MapPanel::updateMapOverlays()
{
    const QPoint origin = Map1->mapTo(this, QPoint());
    QList<QRectF> overlays;
    if (thematicBar->isVisibleTo(this))
        overlays.append(QRectF(thematicBar->geometry().translated(-origin)));
    QRect pad;
    for (const PadPlacement& placement : kPad)
        pad = pad.united(findChild<QWidget*>(QString::fromLatin1(placement.name), Qt::FindDirectChildrenOnly)->geometry());
    overlays.append(QRectF(pad.translated(-origin)));
    Map1->setOverlays(overlays);
}

bool MapPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::Resize)
        placeNavigationPad();
    const bool moved = event->type() == QEvent::Resize || event->type() == QEvent::Move
                       || event->type() == QEvent::Show || event->type() == QEvent::Hide;
    if (moved && (watched == Map1 || watched == thematicBar || watched == this))
        updateMapOverlays();
    if (watched == Map1 && mapWindowProc(event))
        return true;
    return QWidget::eventFilter(watched, event);
}

void MapPanel::setSelectorText(const QString& text)
{
    cxComboBox1->setEditText(text);
    commitSelectorValue(true);
}

void MapPanel::setMunicipalityNames(const QStringList& names)
{
    const QString typed = cxComboBox1->currentText();
    cxComboBox1->clear();
    cxComboBox1->addItems(names);
    cxComboBox1->setCurrentIndex(-1);
    cxComboBox1->setEditText(typed);
}

void MapPanel::showSelectedName(const QString& name)
{
    committedSelectorValue_ = name;
    cxComboBox1->setEditText(name);
}

QStringList MapPanel::selectorNames() const
{
    QStringList names;
    names.reserve(cxComboBox1->count());
    for (int i = 0; i < cxComboBox1->count(); ++i)
        names.append(cxComboBox1->itemText(i));
    return names;
}

// A six-digit INE code, or typed text that names exactly one list name, becomes that name;
// text that several names contain (or part of one name) commits nothing: the suggestions open
// when the user confirmed it, and the status bar says why nothing was chosen.
std::optional<QString> MapPanel::resolveSelectorText(bool confirmed)
{
    const QString text = cxComboBox1->currentText();
    if (isSafeMunicipalityCode(text.trimmed()))
        return text.trimmed();
    const TypedNameMatch match = matchTypedName(selectorNames(), text);
    if (match.kind == TypedNameMatch::Ambiguous) {
        if (confirmed) {
            showNameSuggestions(cxComboBox1);
            const QString typed = text.simplified();
            emit selectorHint(match.containing > 1 ? QString::fromUtf8(kSeveralContain).arg(typed)
                                                   : QString::fromUtf8(kOneContains).arg(typed));
        }
        return std::nullopt;
    }
    if (commitsName(match)) {
        cxComboBox1->setEditText(match.name);
        return match.name;
    }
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
    if (text == committedSelectorValue_ && !confirmed)
        return;
    committedSelectorValue_ = text;
    reportingErrors(this, [this] { cxComboBox1PropertiesEditValueChanged(); });
}

std::optional<QString> MapPanel::confirmSelectorText()
{
    const std::optional<QString> resolved = resolveSelectorText(true);
    if (resolved)
        committedSelectorValue_ = *resolved;
    return resolved;
}
