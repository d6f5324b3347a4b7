#include "core/indicators/thematic_map.h"

#include "core/map/layer_names.h"
#include "core/map/map_model.h"
#include "core/map/map_setup.h"
#include "core/records/data_folder.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

const int kClassCount = 5;
const char kKeyField[] = "CODSECCION";
const char kSourcePrefix[] = "Fuente: ";
const QColor kHatchColour(0x96, 0x96, 0x96);

MapSymbol fillSymbol(const QColor& colour)
{
    MapSymbol symbol;
    symbol.color = colour;
    return symbol;
}

MapSymbol noValueSymbol()
{
    MapSymbol symbol = fillSymbol(noValueColour());
    symbol.hatch = Qt::BDiagPattern;
    symbol.hatchColor = kHatchColour;
    return symbol;
}

MapLayer& municipalitiesOf(MapModel& map)
{
    return map.layers().item(QString::fromLatin1(layer_names::Municipalities));
}

} // namespace

ColourRamp rampFor(const Indicator& indicator)
{
    if (indicator.tab == QStringLiteral("Producción Agrícola"))
        return ColourRamp::Greens;
    if (indicator.tab == QStringLiteral("Producción Pecuaria"))
        return ColourRamp::Oranges;
    if (indicator.tab == QStringLiteral("Ejecución Presupuestaria"))
        return ColourRamp::Blues;
    return ColourRamp::YellowOrangeRed;
}

ThematicMap buildThematicMap(const Indicator& indicator, const QList<MunicipalityEntry>& municipalities,
                             const std::vector<std::optional<double>>& values, ClassMethod method, const QLocale& locale)
{
    ThematicMap thematic;
    thematic.indicator = indicator;
    thematic.ramp = rampFor(indicator);
    std::vector<double> present;
    for (const std::optional<double>& value : values)
        if (value)
            present.push_back(*value);
    thematic.classes = classify(present, kClassCount, method);
    thematic.decimals = decimalsFor(present);
    for (qsizetype i = 0; i < municipalities.size() && std::size_t(i) < values.size(); ++i) {
        const std::optional<double>& value = values[std::size_t(i)];
        thematic.classOfCode.insert(municipalities[i].code, value ? thematic.classes.classOf(*value) : -1);
        thematic.withoutValue += value ? 0 : 1;
    }
    thematic.legend = legendEntries(thematic.classes, thematic.ramp, thematic.decimals, thematic.withoutValue, locale);
    return thematic;
}

void showThematicMap(MapModel& map, const ThematicMap& thematic)
{
    MapLayer& municipalities = municipalitiesOf(map);
    std::shared_ptr<const ValueMapRenderer> departments =
        municipalities.thematicRenderer() ? municipalities.thematicRenderer()->sharedBase()
                                          : municipalities.sharedValueRenderer();
    auto renderer = std::make_shared<ThematicRenderer>(QString::fromLatin1(kKeyField), departments);
    std::vector<MapSymbol> classSymbols;
    for (const QColor& colour : rampColours(thematic.ramp, thematic.classes.count()))
        classSymbols.push_back(fillSymbol(colour));
    renderer->setClasses(thematic.classOfCode, std::move(classSymbols), noValueSymbol());
    municipalities.setRenderer(renderer);
}

void showDepartments(MapModel& map)
{
    SetDepartmentRenderer(map);
}

QStringList legendNotes(const ThematicMap& thematic)
{
    QStringList notes{QString::fromUtf8(kSourcePrefix) + thematic.indicator.source};
    if (thematic.indicator.sampleData)
        notes << QString::fromUtf8(kSampleDataNote);
    return notes;
}

QRectF drawLegend(QPainter& painter, const ThematicMap& thematic, const QPointF& anchor, Qt::Corner corner)
{
    const qreal margin = 8, swatch = 14, gap = 6;
    QFont titleFont(QStringLiteral("Calibri"));
    titleFont.setPixelSize(14);
    titleFont.setBold(true);
    QFont textFont(QStringLiteral("Calibri"));
    textFont.setPixelSize(12);
    const QFontMetricsF titleMetrics(titleFont), textMetrics(textFont);

    const QString title = thematic.indicator.title;
    const QString unit = thematic.indicator.unit;
    const QStringList notes = legendNotes(thematic);
    qreal width = std::max(titleMetrics.horizontalAdvance(title), textMetrics.horizontalAdvance(unit));
    for (const QString& note : notes)
        width = std::max(width, textMetrics.horizontalAdvance(note));
    for (const LegendEntry& entry : thematic.legend)
        width = std::max(width, swatch + gap + textMetrics.horizontalAdvance(entry.text));
    const qreal line = std::max(swatch, textMetrics.height()) + 3;
    const qreal height = titleMetrics.height() + textMetrics.height() + 4 + line * thematic.legend.size()
                         + textMetrics.height() * notes.size() + 4;
    const QSizeF size(width + 2 * margin, height + 2 * margin);
    const bool right = corner == Qt::TopRightCorner || corner == Qt::BottomRightCorner;
    const bool bottom = corner == Qt::BottomLeftCorner || corner == Qt::BottomRightCorner;
    const QRectF box(QPointF(right ? anchor.x() - size.width() : anchor.x(), bottom ? anchor.y() - size.height() : anchor.y()),
                     size);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
    painter.setBrush(QColor(255, 255, 255, 235));
    painter.drawRect(box);
    qreal y = box.top() + margin;
    const qreal x = box.left() + margin;
    painter.setPen(Qt::black);
    painter.setFont(titleFont);
    painter.drawText(QPointF(x, y + titleMetrics.ascent()), title);
    y += titleMetrics.height();
    painter.setFont(textFont);
    painter.drawText(QPointF(x, y + textMetrics.ascent()), unit);
    y += textMetrics.height() + 4;
    for (const LegendEntry& entry : thematic.legend) {
        const QRectF square(x, y + (line - swatch) / 2, swatch, swatch);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(entry.colour);
        painter.drawRect(square);
        if (entry.noValue) {
            painter.setBrush(QBrush(kHatchColour, Qt::BDiagPattern));
            painter.drawRect(square);
        }
        painter.drawText(QPointF(x + swatch + gap, y + (line + textMetrics.ascent() - textMetrics.descent()) / 2),
                         entry.text);
        y += line;
    }
    y += 4;
    painter.setPen(QColor(0x40, 0x40, 0x40));
    for (const QString& note : notes) {
        painter.drawText(QPointF(x, y + textMetrics.ascent()), note);
        y += textMetrics.height();
    }
    painter.restore();
    return box;
}
