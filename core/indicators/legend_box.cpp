/*
 * Measures and paints a thematic map's legend box with fixed Calibri fonts. legendSize and
 * drawLegend both build the same Layout, so the painted box matches the measured one. drawLegend
 * places the box by the named corner at the anchor and fills it translucent white. It then paints
 * the title and, when collapsible, the toggle, and stops there when collapsed; otherwise it adds
 * the unit, one swatch and text per entry, and the notes. legendToggle derives the toggle's
 * rectangle from a box alone, so clicks can be tested against the same geometry that was drawn.
 */
#include "core/indicators/legend_box.h"

#include "core/indicators/thematic_map.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

namespace {

// Small, to hide little of the map, and still read at a glance.
constexpr qreal kMargin = 6, kSwatch = 12, kGap = 5, kToggle = 12, kSpacing = 2;

// Built by both Layout and legendToggle, so the toggle is centred on the same title height the box
// was measured with.
struct LegendFonts {
    QFont title{QStringLiteral("Calibri")};
    QFont text{QStringLiteral("Calibri")};
    LegendFonts()
    {
        title.setPixelSize(13);
        title.setBold(true);
        text.setPixelSize(11);
    }
};

// Measures in the same order drawLegend paints, so each added height matches a step there.
struct Layout {
    LegendFonts fonts;
    QFontMetricsF titleMetrics{fonts.title};
    QFontMetricsF textMetrics{fonts.text};
    qreal line = 0;
    QSizeF size;

    Layout(const ThematicMap& thematic, const LegendLook& look)
    {
        const QStringList notes = legendNotes(thematic);
        // The toggle widens only the title line, and only when collapsible.
        const qreal toggle = look.collapsible ? kGap + kToggle : 0;
        qreal width = titleMetrics.horizontalAdvance(thematic.indicator.title) + toggle;
        // An entry row is at least as tall as its swatch, plus spacing: with a 14-pixel text
        // height it is 14 + 2 = 16.
        line = std::max(kSwatch, textMetrics.height()) + kSpacing;
        qreal height = titleMetrics.height();
        // A collapsed box is just the title line inside the margins.
        if (!look.collapsed) {
            width = std::max(width, textMetrics.horizontalAdvance(thematic.indicator.unit));
            for (const QString& note : notes)
                width = std::max(width, textMetrics.horizontalAdvance(note));
            for (const LegendEntry& entry : thematic.legend)
                width = std::max(width, kSwatch + kGap + textMetrics.horizontalAdvance(entry.text));
            // Title, then unit line and spacing, one row per entry, spacing, then one text line
            // per note, as drawLegend advances y.
            height += textMetrics.height() + kSpacing + line * thematic.legend.size() + kSpacing
                      + textMetrics.height() * notes.size();
        }
        size = QSizeF(width + 2 * kMargin, height + 2 * kMargin);
    }
};

void drawToggle(QPainter& painter, const QRectF& area, bool collapsed)
{
    const QPointF c = area.center();
    const qreal r = area.width() / 3;
    // Collapsed points right, expanded points down; with a 12-pixel area r is 4.
    const QPolygonF triangle = collapsed ? QPolygonF({c + QPointF(-r / 2, -r), c + QPointF(-r / 2, r), c + QPointF(r, 0)})
                                         : QPolygonF({c + QPointF(-r, -r / 2), c + QPointF(r, -r / 2), c + QPointF(0, r)});
    // Antialiasing is on only for the triangle and off afterwards, so the box's rectangles stay
    // sharp.
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x40, 0x40, 0x40));
    painter.drawPolygon(triangle);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

} // namespace

QSizeF legendSize(const ThematicMap& thematic, const LegendLook& look)
{
    return Layout(thematic, look).size;
}

QRectF legendToggle(const QRectF& box)
{
    // The toggle sits kMargin in from the right and is centred on the title line: a 17-pixel title
    // puts it (17 − 12) / 2 = 2.5 below the top margin.
    const qreal titleHeight = QFontMetricsF(LegendFonts().title).height();
    return QRectF(box.right() - kMargin - kToggle, box.top() + kMargin + (titleHeight - kToggle) / 2, kToggle, kToggle);
}

QRectF drawLegend(QPainter& painter, const ThematicMap& thematic, const QPointF& anchor, Qt::Corner corner,
                  const LegendLook& look)
{
    const Layout layout(thematic, look);
    const QSizeF size = layout.size;
    const bool right = corner == Qt::TopRightCorner || corner == Qt::BottomRightCorner;
    const bool bottom = corner == Qt::BottomLeftCorner || corner == Qt::BottomRightCorner;
    // The anchor is the named corner: for the bottom-right corner the box's top-left is the anchor
    // minus the box's size.
    const QRectF box(QPointF(right ? anchor.x() - size.width() : anchor.x(), bottom ? anchor.y() - size.height() : anchor.y()),
                     size);
    const QFontMetricsF& titleMetrics = layout.titleMetrics;
    const QFontMetricsF& textMetrics = layout.textMetrics;
    const qreal line = layout.line;

    // Pen, brush and font changes are undone on both return paths, leaving the caller's painter as
    // it was.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
    // Alpha 235 lets the map show faintly through the box.
    painter.setBrush(QColor(255, 255, 255, 235));
    painter.drawRect(box);
    qreal y = box.top() + kMargin;
    const qreal x = box.left() + kMargin;
    painter.setPen(Qt::black);
    painter.setFont(layout.fonts.title);
    // A baseline at y + ascent puts the top of the text at y.
    painter.drawText(QPointF(x, y + titleMetrics.ascent()), thematic.indicator.title);
    if (look.collapsible)
        drawToggle(painter, legendToggle(box), look.collapsed);
    if (look.collapsed) {
        painter.restore();
        return box;
    }
    y += titleMetrics.height();
    painter.setPen(Qt::black);
    painter.setFont(layout.fonts.text);
    painter.drawText(QPointF(x, y + textMetrics.ascent()), thematic.indicator.unit);
    y += textMetrics.height() + kSpacing;
    for (const LegendEntry& entry : thematic.legend) {
        // The swatch is centred vertically in its row.
        const QRectF square(x, y + (line - kSwatch) / 2, kSwatch, kSwatch);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(entry.colour);
        painter.drawRect(square);
        // The no-value swatch is filled grey first, then hatched over.
        if (entry.noValue) {
            painter.setBrush(QBrush(legendHatchColour(), Qt::BDiagPattern));
            painter.drawRect(square);
        }
        // This baseline centres the text's ascent-to-descent span in the row.
        painter.drawText(QPointF(x + kSwatch + kGap, y + (line + textMetrics.ascent() - textMetrics.descent()) / 2),
                         entry.text);
        y += line;
    }
    y += kSpacing;
    painter.setPen(QColor(0x40, 0x40, 0x40));
    // Fetched again here; Layout counted the same notes for the height.
    for (const QString& note : legendNotes(thematic)) {
        painter.drawText(QPointF(x, y + textMetrics.ascent()), note);
        y += textMetrics.height();
    }
    painter.restore();
    return box;
}
