/*
 * Paints horizontal bar charts for printed profiles with a QPainter. Both painters filter the
 * values, paint a title with paintTitle and measure label and value widths with columnsFor. They
 * then draw each row with paintLabel and paintBar, every bar scaled against the largest value.
 * paintBarChart draws one series sorted largest first; paintGroupedBarChart draws several series
 * per group under a legend, coloured by chartSeriesColour. Each saves the painter's state before
 * drawing and restores it afterwards, and returns false without drawing when no value is above
 * zero.
 */
#include "core/report/profile_charts.h"

#include "core/report/print_font.h"
#include "core/text/number_text.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// ColorBrewer's nine-class Blues, light to dark; the two lightest vanish on white paper.
constexpr QRgb kBlues[] = {0xf7fbff, 0xdeebf7, 0xc6dbef, 0x9ecae1, 0x6baed6, 0x4292c6, 0x2171b5, 0x08519c, 0x08306b};
// Index of the lightest shade that is ever used.
constexpr int kLightestUsed = 3;
// Index of the shade used when there is only one series.
constexpr int kSingleSeries = 6;
const QColor kOutline(0x08306b);
const QColor kTextColour(0x25, 0x25, 0x25);

struct ChartFonts {
    // The metrics are built for the painter's device, so widths and heights come out in the same
    // units as the drawing.
    explicit ChartFonts(const QPaintDevice& device)
        : title(printFont(11, true)), label(printFont(9)),
          titleMetrics(title, &device), labelMetrics(label, &device)
    {
    }
    QFont title;
    QFont label;
    QFontMetricsF titleMetrics;
    QFontMetricsF labelMetrics;
    // The label font's height is the unit for all row and legend spacing.
    qreal line() const { return labelMetrics.height(); }
};

bool shows(double value)
{
    // Only finite values above zero get a bar; zero, negative or NaN draw no bar, though their
    // text is still written.
    return std::isfinite(value) && value > 0;
}

QString titleText(const QString& title, const QString& unit)
{
    return unit.isEmpty() ? title : QStringLiteral("%1 (%2)").arg(title, unit);
}

// The title on the area's first line; what is left of the area.
QRectF paintTitle(QPainter& painter, const QRectF& area, const ChartFonts& fonts, const QString& text)
{
    painter.setFont(fonts.title);
    painter.setPen(kTextColour);
    // The title line is 1.4 times the title font's height, and the text is elided to fit the
    // width.
    const qreal height = fonts.titleMetrics.height() * 1.4;
    painter.drawText(QRectF(area.left(), area.top(), area.width(), height), Qt::AlignLeft | Qt::AlignTop,
                     fonts.titleMetrics.elidedText(text, Qt::ElideRight, area.width()));
    return area.adjusted(0, height, 0, 0);
}

// The columns of a chart across: labels, then bars, then the values written after them.
struct Columns {
    qreal labelWidth;
    qreal barLeft;
    qreal barRoom;
};

Columns columnsFor(const QRectF& area, const ChartFonts& fonts, const QStringList& labels, const QStringList& values)
{
    // The gap between columns is one average character width.
    const qreal gap = fonts.labelMetrics.averageCharWidth();
    qreal labelWidth = 0;
    for (const QString& label : labels)
        labelWidth = std::max(labelWidth, fonts.labelMetrics.horizontalAdvance(label));
    // Labels may take at most 35% of the width, 35 units of a 100-wide area; longer ones are
    // elided in paintLabel.
    labelWidth = std::min(labelWidth, area.width() * 0.35);
    qreal valueWidth = 0;
    for (const QString& value : values)
        valueWidth = std::max(valueWidth, fonts.labelMetrics.horizontalAdvance(value));
    const qreal barLeft = area.left() + labelWidth + gap;
    // Bars get whatever remains after the label, two gaps and the widest value text, never less
    // than zero.
    return {labelWidth, barLeft, std::max<qreal>(0, area.right() - barLeft - gap - valueWidth)};
}

void paintLabel(QPainter& painter, const ChartFonts& fonts, const QRectF& row, qreal width, const QString& label)
{
    painter.setFont(fonts.label);
    painter.setPen(kTextColour);
    painter.drawText(QRectF(row.left(), row.top(), width, row.height()), Qt::AlignRight | Qt::AlignVCenter,
                     fonts.labelMetrics.elidedText(label, Qt::ElideRight, width));
}

// A bar from the columns' left, its length the value's share of the largest, its value after it.
void paintBar(QPainter& painter, const ChartFonts& fonts, const Columns& columns, const QRectF& band, double value,
              double largest, const QString& shown, const QColor& colour)
{
    // The length is the value's share of the room: a room of 200, a value of 50 and a largest of
    // 200 give a length of 50.
    const qreal length = shows(value) ? columns.barRoom * value / largest : 0;
    const QRectF bar(columns.barLeft, band.top(), length, band.height());
    painter.fillRect(bar, colour);
    painter.setPen(QPen(kOutline, 0));
    painter.setBrush(Qt::NoBrush);
    // The outline is drawn only for a visible bar, so a zero value leaves no stray line.
    if (length > 0)
        painter.drawRect(bar);
    painter.setFont(fonts.label);
    painter.setPen(kTextColour);
    const qreal gap = fonts.labelMetrics.averageCharWidth() / 2;
    // The value text starts half a character after the bar's end.
    painter.drawText(QRectF(bar.right() + gap, band.top(), fonts.labelMetrics.horizontalAdvance(shown) + gap, band.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, shown);
}

} // namespace

QColor chartSeriesColour(int index, int count)
{
    // A single series always takes the same fixed shade.
    if (count <= 1)
        return QColor(kBlues[kSingleSeries]);
    const int darkest = int(std::size(kBlues)) - 1;
    // Shades are spread from the lightest used to the darkest. With three series the step is
    // (8-3)/2 = 2, giving indices 3, 5 and 7. With ten the step is 1, and from the sixth series on
    // every one is clamped to the darkest.
    const int step = std::max(1, (darkest - kLightestUsed) / (count - 1));
    return QColor(kBlues[std::min(darkest, kLightestUsed + index * step)]);
}

bool paintBarChart(QPainter& painter, const QRectF& area, const BarChart& chart, const QLocale& locale)
{
    QList<ChartBar> bars;
    // Non-finite values are dropped before sorting.
    for (const ChartBar& bar : chart.bars)
        if (std::isfinite(bar.value))
            bars.append(bar);
    // Stable sorting keeps bars of equal value in their given order.
    std::stable_sort(bars.begin(), bars.end(), [](const ChartBar& a, const ChartBar& b) { return a.value > b.value; });
    // After sorting the first bar is the largest, so a first value that does not show means
    // nothing can be drawn.
    if (bars.isEmpty() || !shows(bars.first().value))
        return false;

    painter.save();
    const ChartFonts fonts(*painter.device());
    const QRectF plot = paintTitle(painter, area, fonts, titleText(chart.title, chart.unit));
    // Rows share the plot height but never exceed 1.8 lines: a plot 100 tall, four bars and a line
    // of 10 give rows of 18.
    const qreal rowHeight = std::min(plot.height() / bars.size(), fonts.line() * 1.8);
    if (rowHeight < fonts.line() * 1.1)
        bars.resize(std::max<qsizetype>(1, qsizetype(plot.height() / (fonts.line() * 1.1))));

    QStringList labels;
    QStringList values;
    for (const ChartBar& bar : bars) {
        labels.append(bar.label);
        values.append(numberText(bar.value, chart.decimals, locale));
    }
    const Columns columns = columnsFor(plot, fonts, labels, values);
    // The row step is at least 1.1 lines, even for the kept bars.
    const qreal step = std::max(rowHeight, fonts.line() * 1.1);
    for (qsizetype i = 0; i < bars.size(); ++i) {
        const QRectF row(plot.left(), plot.top() + i * step, plot.width(), step);
        paintLabel(painter, fonts, row, columns.labelWidth, labels[i]);
        // The bar band leaves 15% of the row free above and below.
        const QRectF band = row.adjusted(0, step * 0.15, 0, -step * 0.15);
        // Every bar is scaled against the first, which is the largest.
        paintBar(painter, fonts, columns, band, bars[i].value, bars.first().value, values[i], chartSeriesColour(0, 1));
    }
    painter.restore();
    return true;
}

bool paintGroupedBarChart(QPainter& painter, const QRectF& area, const GroupedBarChart& chart, const QLocale& locale)
{
    const qsizetype seriesCount = chart.series.size();
    // The largest value counts only values within the series count that would show.
    double largest = 0;
    for (const GroupedBarChart::Group& group : chart.groups)
        for (qsizetype s = 0; s < std::min(seriesCount, group.values.size()); ++s)
            if (shows(group.values[s]))
                largest = std::max(largest, group.values[s]);
    if (seriesCount == 0 || largest <= 0)
        return false;

    painter.save();
    const ChartFonts fonts(*painter.device());
    QRectF plot = paintTitle(painter, area, fonts, titleText(chart.title, chart.unit));

    // The legend: a swatch and the series' name for each, on one line.
    const qreal swatch = fonts.line() * 0.7;
    qreal x = plot.left();
    painter.setFont(fonts.label);
    for (qsizetype s = 0; s < seriesCount; ++s) {
        const QRectF box(x, plot.top() + (fonts.line() - swatch) / 2, swatch, swatch);
        painter.fillRect(box, chartSeriesColour(int(s), int(seriesCount)));
        painter.setPen(QPen(kOutline, 0));
        painter.drawRect(box);
        painter.setPen(kTextColour);
        const qreal nameWidth = fonts.labelMetrics.horizontalAdvance(chart.series[s]);
        painter.drawText(QRectF(box.right() + swatch / 2, plot.top(), nameWidth + 1, fonts.line()),
                         Qt::AlignLeft | Qt::AlignVCenter, chart.series[s]);
        // The next legend entry starts two swatch widths after this name; the legend never wraps
        // to a second line.
        x = box.right() + swatch / 2 + nameWidth + swatch * 2;
    }
    // Groups start 1.5 lines below the legend's top.
    plot.setTop(plot.top() + fonts.line() * 1.5);

    const qreal barHeight = fonts.line() * 1.1;
    // Each group takes one bar height per series plus 0.6 of a line between groups.
    const qreal groupHeight = barHeight * seriesCount + fonts.line() * 0.6;
    const qsizetype fitting = std::max<qsizetype>(1, qsizetype(plot.height() / groupHeight));
    // Groups that do not fit are dropped from the end in the order given, at least one being kept;
    // groups are not sorted.
    const qsizetype groupCount = std::min(chart.groups.size(), fitting);

    QStringList labels;
    QList<QStringList> shown;
    QStringList allValues;
    for (qsizetype g = 0; g < groupCount; ++g) {
        const GroupedBarChart::Group& group = chart.groups[g];
        labels.append(group.label);
        QStringList values;
        for (qsizetype s = 0; s < seriesCount; ++s)
            values.append(s < group.values.size() && std::isfinite(group.values[s])
                              ? numberText(group.values[s], chart.decimals, locale)
                              : QString());
        allValues += values;
        shown.append(values);
    }
    const Columns columns = columnsFor(plot, fonts, labels, allValues);
    for (qsizetype g = 0; g < groupCount; ++g) {
        // The row covers only the bars, so the label is centred on them and not on the gap below.
        const QRectF row(plot.left(), plot.top() + g * groupHeight, plot.width(), barHeight * seriesCount);
        paintLabel(painter, fonts, row, columns.labelWidth, labels[g]);
        for (qsizetype s = 0; s < seriesCount; ++s) {
            if (shown[g][s].isEmpty())
                continue;
            // Each bar fills the middle 80% of its slot.
            const QRectF band(row.left(), row.top() + s * barHeight + barHeight * 0.1, row.width(), barHeight * 0.8);
            paintBar(painter, fonts, columns, band, chart.groups[g].values[s], largest, shown[g][s],
                     chartSeriesColour(int(s), int(seriesCount)));
        }
    }
    painter.restore();
    return true;
}
