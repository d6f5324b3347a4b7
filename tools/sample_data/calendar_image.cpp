/*
 * Paints a fixed-width crop calendar for one municipality onto an RGB image. It draws a title
 * block, a header of months, one striped row per main crop with a coloured bar for each month's
 * stage, then the grid, a legend and a footer note. The image height follows the number of rows.
 * The finished picture is converted to an indexed palette built from the colours it uses, and the
 * x where the month columns begin is attached as image text under the calendar page's key.
 */
#include "calendar_image.h"

#include "zones.h"

#include "core/session/calendar_page.h"

#include <QFont>
#include <QPainter>

#include <algorithm>

namespace sample_data {

namespace {

constexpr int width = 960;
constexpr int margin = 20;
constexpr int labelWidth = 200;
// (960 - 40 - 200) / 12 = 60 pixels per month, so the label column and the months fill the width
// between the margins exactly.
constexpr int monthWidth = (width - 2 * margin - labelWidth) / 12;
constexpr int titleHeight = 78;
constexpr int headerHeight = 30;
constexpr int rowHeight = 30;
constexpr int legendHeight = 44;
constexpr int footerHeight = 30;
// Caps the rows, so the tallest image is 78 + 30 + 10·30 + 44 + 30 = 482 pixels.
constexpr int maxRows = 10;

const char* const monthNames[12] = {"Ene", "Feb", "Mar", "Abr", "May", "Jun",
                                    "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"};

const QColor background(0xff, 0xff, 0xff);
const QColor titleColour(0x1b, 0x5e, 0x20);
const QColor gridColour(0xcf, 0xd8, 0xdc);
const QColor headerFill(0xe8, 0xf5, 0xe9);
const QColor stripeFill(0xf7, 0xf9, 0xf7);
const QColor sowingColour(0x2e, 0x7d, 0x32);
const QColor growingColour(0xc5, 0xe1, 0xa5);
const QColor harvestColour(0xf9, 0xa8, 0x25);
const QColor noteColour(0x60, 0x6b, 0x70);

bool inRange(int month, int from, int to)
{
    // A range whose from is after its to wraps over the new year: from 11 to 1 covers months 11,
    // 12 and 1.
    return from <= to ? month >= from && month <= to : month >= from || month <= to;
}

enum class Stage { None, Growing, Sowing, Harvest };

// Harvest is tested first, then sowing, so a month in both ranges shows as harvest; a crop
// harvested from 1 to 12 shows only harvest.
Stage stageOf(const Crop& c, int month)
{
    if (inRange(month, c.harvestFrom, c.harvestTo))
        return Stage::Harvest;
    if (inRange(month, c.sowFrom, c.sowTo))
        return Stage::Sowing;
    // Growing fills the gap from the month after sowing ends to the month before harvest starts,
    // with wrap. Sowing 10 to 12 with harvest from 4 gives growing months 1 to 3, and (1 + 10) %
    // 12 + 1 = 12 when harvest starts in month 1. With no gap there are no growing months.
    const int growFrom = c.sowTo % 12 + 1;
    if (growFrom != c.harvestFrom && inRange(month, growFrom, (c.harvestFrom + 10) % 12 + 1))
        return Stage::Growing;
    return Stage::None;
}

// The largest crops by area, in the catalogue's order when the areas tie.
std::vector<const CropFigures*> mainCrops(const Profile& p)
{
    std::vector<const CropFigures*> crops = cropsByArea(p);
    // Keeps at most maxRows, which bounds the image height.
    if (crops.size() > maxRows)
        crops.resize(maxRows);
    return crops;
}

QFont font(int pixels, bool bold = false)
{
    QFont f("Carlito");
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

void drawLegend(QPainter& painter, int top)
{
    const struct {
        const QColor& colour;
        const char* label;
    } entries[] = {{sowingColour, "Siembra"}, {growingColour, "Desarrollo del cultivo"}, {harvestColour, "Cosecha"}};
    int x = margin + labelWidth;
    painter.setFont(font(14));
    for (const auto& e : entries) {
        painter.fillRect(x, top + 14, 26, 14, e.colour);
        painter.setPen(Qt::black);
        painter.drawText(x + 34, top + 26, QString::fromUtf8(e.label));
        // Moves past the 26-pixel swatch, the gap before the text and the label's own width, so
        // the next entry starts after this label.
        x += 60 + painter.fontMetrics().horizontalAdvance(QString::fromUtf8(e.label));
    }
}

// The image holds a handful of flat colours and the antialiased edges of text and lines
// drawn on them; a palette of those blends keeps every colour and a third of the file size.
QImage withPalette(const QImage& image)
{
    const QColor backgrounds[] = {background, headerFill, stripeFill};
    const QColor inks[] = {QColor(Qt::black), titleColour, noteColour, gridColour};
    // The three bar colours, plus 21 blends (i = 0..20) of each of four inks over each of three
    // papers, give at most 3 + 252 = 255 entries, within the 256 of an 8-bit index; repeats are
    // skipped.
    QList<QRgb> palette{sowingColour.rgb(), growingColour.rgb(), harvestColour.rgb()};
    constexpr int steps = 20;
    for (const QColor& paper : backgrounds) {
        for (const QColor& ink : inks) {
            for (int i = 0; i <= steps; ++i) {
                const QRgb c = qRgb(paper.red() + (ink.red() - paper.red()) * i / steps,
                                    paper.green() + (ink.green() - paper.green()) * i / steps,
                                    paper.blue() + (ink.blue() - paper.blue()) * i / steps);
                if (!palette.contains(c))
                    palette << c;
            }
        }
    }
    return image.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither | Qt::AvoidDither);
}

} // namespace

QImage calendarImage(const Municipality& m, const Profile& p)
{
    const std::vector<const CropFigures*> crops = mainCrops(p);
    // At least one row, so an empty calendar still has room for the "Sin cultivos registrados"
    // note.
    const int rows = std::max<int>(1, static_cast<int>(crops.size()));
    const int height = titleHeight + headerHeight + rows * rowHeight + legendHeight + footerHeight;

    QImage image(width, height, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    painter.setPen(titleColour);
    painter.setFont(font(24, true));
    painter.drawText(margin, 36, "Calendario agrícola de " + m.name);
    painter.setFont(font(15));
    painter.setPen(noteColour);
    painter.drawText(margin, 62, zoneName(m.zone) + " · Departamento de " + departmentDisplayName(m.department));

    const int tableTop = titleHeight;
    const int left = margin + labelWidth;
    painter.fillRect(margin, tableTop, labelWidth + 12 * monthWidth, headerHeight, headerFill);
    painter.setPen(Qt::black);
    painter.setFont(font(15, true));
    painter.drawText(QRect(margin + 8, tableTop, labelWidth - 8, headerHeight), Qt::AlignVCenter, "Cultivo");
    for (int month = 0; month < 12; ++month)
        painter.drawText(QRect(left + month * monthWidth, tableTop, monthWidth, headerHeight), Qt::AlignCenter,
                         monthNames[month]);

    painter.setFont(font(15));
    for (size_t i = 0; i < crops.size(); ++i) {
        const int top = tableTop + headerHeight + static_cast<int>(i) * rowHeight;
        if (i % 2 == 1)
            painter.fillRect(margin, top, labelWidth + 12 * monthWidth, rowHeight, stripeFill);
        painter.setPen(Qt::black);
        painter.drawText(QRect(margin + 8, top, labelWidth - 8, rowHeight), Qt::AlignVCenter,
                         QString::fromUtf8(crops[i]->crop->name));
        // Months run 1..12 here to match the crop ranges, while the header loop uses 0..11 as
        // indices into monthNames.
        for (int month = 1; month <= 12; ++month) {
            const Stage stage = stageOf(*crops[i]->crop, month);
            if (stage == Stage::None)
                continue;
            const QColor& colour = stage == Stage::Sowing    ? sowingColour
                                   : stage == Stage::Harvest ? harvestColour
                                                             : growingColour;
            // Insets each bar 1 pixel from the grid lines and 7 from the row edges, leaving a bar
            // 58 by 16 pixels.
            painter.fillRect(left + (month - 1) * monthWidth + 1, top + 7, monthWidth - 2, rowHeight - 14, colour);
        }
    }
    if (crops.empty()) {
        painter.setPen(noteColour);
        painter.drawText(QRect(left, tableTop + headerHeight, 12 * monthWidth, rowHeight), Qt::AlignCenter,
                         "Sin cultivos registrados");
    }

    painter.setPen(gridColour);
    const int tableBottom = tableTop + headerHeight + rows * rowHeight;
    for (int month = 0; month <= 12; ++month)
        painter.drawLine(left + month * monthWidth, tableTop, left + month * monthWidth, tableBottom);
    painter.drawRect(margin, tableTop, labelWidth + 12 * monthWidth, tableBottom - tableTop);

    drawLegend(painter, tableBottom);
    painter.setPen(noteColour);
    painter.setFont(font(13));
    painter.drawText(margin, height - 12, "Calendario de muestra con datos sintéticos, generado por Ruvel.");
    // Ends painting before the image is converted, so all the drawing is in it.
    painter.end();
    QImage stored = withPalette(image);
    // Set on the converted image: 20 + 200 = 220, the x where the month columns begin.
    stored.setText(QString::fromLatin1(calendar_page::kCropColumnWidthKey), QString::number(margin + labelWidth));
    return stored;
}

} // namespace sample_data
