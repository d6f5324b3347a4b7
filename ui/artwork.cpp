/*
 * Paints every picture the interface uses with QPainter at run time: the splash, team logos,
 * dedication picture, tab icons, button glyphs and application icon. The pixmaps come from canvas,
 * which matches the screen's pixel ratio, or blank, its transparent form; the application image
 * alone is a QImage drawn at the size asked for. The public functions layer shared helpers onto
 * these surfaces: one for the flag stripes, one for the mountain ridge and one for bold titles.
 * Nothing is cached, so each call draws anew. The helpers change the painter's pen, brush and
 * font, so later steps set their own.
 */
#include "ui/artwork.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <array>

namespace {

const QColor kFlagRed(0xD5, 0x2B, 0x1E);
const QColor kFlagYellow(0xF9, 0xE3, 0x00);
const QColor kFlagGreen(0x00, 0x79, 0x34);
const QColor kAndesBlue(0x1F, 0x4E, 0x79);

// A picture of width × height at the screen's pixel ratio, so it stays sharp at scale 2.
QPixmap canvas(int width, int height)
{
    // Without an application object there is no screen to ask, so the ratio falls back to 1. At
    // ratio 2 a 680 x 476 canvas holds 1360 x 952 pixels, while painters still draw in 680 x 476
    // coordinates. The pixels are left unset; pictures that don't cover their whole area use blank
    // instead.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(QSize(width, height) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QPixmap blank(int width, int height)
{
    QPixmap pixmap = canvas(width, height);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void drawFlagBand(QPainter& p, const QRectF& area)
{
    // Three equal stripes from top to bottom; the logo's 12-pixel band gives stripes of 4 each.
    const qreal third = area.height() / 3;
    p.fillRect(QRectF(area.left(), area.top(), area.width(), third), kFlagRed);
    p.fillRect(QRectF(area.left(), area.top() + third, area.width(), third), kFlagYellow);
    p.fillRect(QRectF(area.left(), area.top() + 2 * third, area.width(), third), kFlagGreen);
}

// A range of snow-capped peaks along the bottom of the area.
void drawMountains(QPainter& p, const QRectF& area, const QColor& rock)
{
    // Ridge points as fractions of the area, x across and y down. The first and last sit on the
    // bottom corners, so closing the path fills everything under the ridge.
    const std::array<QPointF, 9> ridge = {QPointF(0.00, 1.00), QPointF(0.12, 0.55), QPointF(0.22, 0.70),
                                          QPointF(0.38, 0.20), QPointF(0.50, 0.50), QPointF(0.62, 0.35),
                                          QPointF(0.78, 0.65), QPointF(0.90, 0.45), QPointF(1.00, 1.00)};
    QPainterPath path;
    for (std::size_t i = 0; i < ridge.size(); ++i) {
        const QPointF at(area.left() + ridge[i].x() * area.width(), area.top() + ridge[i].y() * area.height());
        i == 0 ? path.moveTo(at) : path.lineTo(at);
    }
    path.closeSubpath();
    p.fillPath(path, rock);
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    // Snow caps go only on inner points with y at most 0.5, the four at 0.20, 0.50, 0.35 and 0.45.
    // Each cap is a triangle hanging from its peak, 12% of the area's height tall and 1.6 times
    // that wide, so a 90-high area gets caps 10.8 tall. The painter is left with a white brush and
    // no pen.
    for (std::size_t i = 1; i + 1 < ridge.size(); ++i) {
        if (ridge[i].y() > 0.5)
            continue;
        const QPointF peak(area.left() + ridge[i].x() * area.width(), area.top() + ridge[i].y() * area.height());
        const qreal cap = area.height() * 0.12;
        p.drawPolygon(QPolygonF({peak, peak + QPointF(cap * 0.8, cap), peak + QPointF(-cap * 0.8, cap)}));
    }
}

void drawTitle(QPainter& p, const QRectF& box, const QString& text, int pixelSize, const QColor& colour,
               Qt::Alignment align = Qt::AlignCenter)
{
    // A bold font at the given pixel size; the pen colour becomes the text colour.
    QFont font(QStringLiteral("Calibri"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, align, text);
}

// One 32 x 32 tab image: a rounded tile in a colour with a simple emblem.
QIcon tabImage(int index)
{
    // Tile colours by index; `tabImages` passes 0 to 16, one per entry. Each tile's outline is the
    // same colour darkened.
    static const std::array<QColor, 17> tiles = {
        QColor(0x55, 0x88, 0xCC), QColor(0x88, 0x66, 0x33), QColor(0x99, 0xCC, 0x00), QColor(0xFF, 0x99, 0x00),
        QColor(0x33, 0x66, 0x99), QColor(0x33, 0x99, 0x66), QColor(0xFF, 0x80, 0x80), QColor(0x99, 0xCC, 0xFF),
        QColor(0x66, 0x66, 0x66), QColor(0xCC, 0x99, 0x33), QColor(0x99, 0x33, 0x99), QColor(0x00, 0x99, 0x99),
        QColor(0xCC, 0x33, 0x33), QColor(0x66, 0x99, 0x33), QColor(0x33, 0x99, 0x33), QColor(0xFF, 0xCC, 0x33),
        QColor(0xD5, 0x2B, 0x1E)};
    QPixmap pixmap = blank(32, 32);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(tiles[index].darker(140));
    p.setBrush(tiles[index]);
    p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 6, 6);
    p.setPen(QPen(Qt::white, 2.2));
    p.setBrush(Qt::NoBrush);
    switch (index) {
    case 2: // crops: a stalk with leaves
        p.drawLine(QPointF(16, 26), QPointF(16, 8));
        p.drawLine(QPointF(16, 18), QPointF(10, 12));
        p.drawLine(QPointF(16, 14), QPointF(22, 9));
        break;
    case 3: // livestock: a simple animal outline
        p.drawRoundedRect(QRectF(8, 12, 14, 9), 3, 3);
        p.drawLine(QPointF(22, 14), QPointF(26, 10));
        p.drawLine(QPointF(10, 21), QPointF(10, 26));
        p.drawLine(QPointF(20, 21), QPointF(20, 26));
        break;
    case 4: // municipal data: a page
        p.drawRect(QRectF(9, 6, 14, 20));
        p.drawLine(QPointF(12, 12), QPointF(20, 12));
        p.drawLine(QPointF(12, 17), QPointF(20, 17));
        break;
    case 5: // budget: bars
        p.drawLine(QPointF(9, 26), QPointF(9, 18));
        p.drawLine(QPointF(16, 26), QPointF(16, 10));
        p.drawLine(QPointF(23, 26), QPointF(23, 14));
        break;
    case 6: // risk: a warning triangle
        p.drawPolygon(QPolygonF({QPointF(16, 6), QPointF(27, 25), QPointF(5, 25)}));
        p.drawLine(QPointF(16, 12), QPointF(16, 19));
        break;
    case 7: // contacts: a person
        p.drawEllipse(QPointF(16, 11), 4, 4);
        // Arc angles are in sixteenths of a degree, so 0 to 180 * 16 draws the upper half of the
        // ellipse: the shoulders under the head.
        p.drawArc(QRectF(8, 17, 16, 14), 0, 180 * 16);
        break;
    case 10: // national ranking: a podium
        p.drawRect(QRectF(6, 17, 7, 9));
        p.drawRect(QRectF(13, 10, 7, 16));
        p.drawRect(QRectF(20, 20, 7, 6));
        break;
    case 14: // calendar
        p.drawRect(QRectF(7, 8, 18, 17));
        p.drawLine(QPointF(7, 13), QPointF(25, 13));
        break;
    case 15: // weather: sun and cloud
        p.drawEllipse(QPointF(12, 12), 5, 5);
        p.drawRoundedRect(QRectF(12, 16, 14, 8), 4, 4);
        break;
    case 16: // video tutorial: a play sign
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({QPointF(12, 9), QPointF(23, 16), QPointF(12, 23)}));
        break;
    default:
        // Indexes without an emblem show their own number in white.
        drawTitle(p, QRectF(0, 0, 32, 32), QString::number(index), 14, Qt::white);
    }
    return QIcon(pixmap);
}

} // namespace

namespace artwork {

QPixmap splashPicture()
{
    QPixmap pixmap = canvas(680, 476);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Layers paint over one another in order: the sky, the mountains from y 210 to 430, the flag
    // band from 430 to the bottom edge, then the two titles.
    QLinearGradient sky(0, 0, 0, 476);
    sky.setColorAt(0, QColor(0x0B, 0x2A, 0x4A));
    sky.setColorAt(1, QColor(0x3C, 0x7D, 0xB5));
    p.fillRect(QRect(0, 0, 680, 476), sky);
    drawMountains(p, QRectF(0, 210, 680, 220), QColor(0x4A, 0x3B, 0x2F));
    drawFlagBand(p, QRectF(0, 430, 680, 46));
    drawTitle(p, QRectF(40, 60, 600, 90), QStringLiteral("Ruvel"), 84, Qt::white);
    drawTitle(p, QRectF(40, 150, 600, 36), QStringLiteral("Gestión del riesgo agropecuario municipal"), 24,
              QColor(0xF9, 0xE3, 0x00));
    return pixmap;
}

QPixmap logoPicture(const QString& name)
{
    QPixmap pixmap = canvas(302, 170);
    // The canvas starts unset, so the logo is filled white before anything is drawn. The name goes
    // left-aligned in the box to the right of the mountains.
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    drawFlagBand(p, QRectF(0, 0, 302, 12));
    drawMountains(p, QRectF(12, 30, 110, 90), kAndesBlue);
    drawTitle(p, QRectF(130, 40, 165, 60), name, 40, kAndesBlue, Qt::AlignLeft | Qt::AlignVCenter);
    return pixmap;
}

QPixmap dedicationPicture()
{
    QPixmap pixmap = canvas(206, 250);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 250);
    sky.setColorAt(0, QColor(0xF6, 0xB2, 0x6B));
    sky.setColorAt(1, QColor(0x7A, 0x4E, 0x8A));
    p.fillRect(QRect(0, 0, 206, 250), sky);
    p.setBrush(QColor(0xFF, 0xE0, 0x8A));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(140, 80), 26, 26);
    drawMountains(p, QRectF(0, 110, 206, 90), QColor(0x3A, 0x2B, 0x3F));
    p.fillRect(QRectF(0, 200, 206, 50), QColor(0x8C, 0x9A, 0x3C)); // the altiplano
    return pixmap;
}

QList<QIcon> tabImages()
{
    QList<QIcon> images;
    // A fresh set of 17 icons is drawn at each call.
    for (int i = 0; i < 17; ++i)
        images << tabImage(i);
    return images;
}

QIcon ribbonIcon()
{
    QPixmap pixmap = blank(16, 16);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x3C, 0x7D, 0xB5));
    p.setPen(Qt::white);
    p.drawEllipse(QRectF(1, 1, 14, 14));
    // A blue disc with a white "i" centred on it.
    drawTitle(p, QRectF(0, 0, 16, 16), QStringLiteral("i"), 12, Qt::white);
    return QIcon(pixmap);
}

// Andean peaks under the flag's bands, with a red map pin: a place in Bolivia's land.
QImage applicationImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn in a 64-unit square and scaled to the size asked for: size 16 gives a factor of 0.25,
    // size 256 a factor of 4.
    p.scale(size / 64.0, size / 64.0);
    QPainterPath tile;
    tile.addRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    // The clip keeps the sky, mountains and flag inside the rounded tile's corners.
    p.setClipPath(tile);
    QLinearGradient sky(0, 0, 0, 64);
    sky.setColorAt(0, QColor(0x7F, 0xB8, 0xE6));
    sky.setColorAt(1, QColor(0xD9, 0xEC, 0xF7));
    p.fillRect(QRectF(0, 0, 64, 64), sky);
    drawMountains(p, QRectF(0, 22, 64, 30), kAndesBlue);
    drawFlagBand(p, QRectF(0, 50, 64, 14));
    // Clipping is turned off before the outline, since the stroke straddles the tile's edge and a
    // clip would cut its outer half.
    p.setClipping(false);
    p.setPen(QPen(kAndesBlue.darker(130), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tile);

    // A teardrop pin with its tip at (44, 40). Two curves rise to a circle of radius 10 around
    // (44, 21), whose arc runs from its left point over the top to its right point. The white dot
    // sits at that circle's centre.
    QPainterPath pin;
    pin.moveTo(44, 40);
    pin.cubicTo(36, 30, 34, 26, 34, 21);
    pin.arcTo(QRectF(34, 11, 20, 20), 180, -180);
    pin.cubicTo(54, 26, 52, 30, 44, 40);
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(kFlagRed);
    p.drawPath(pin);
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(44, 21), 3.6, 3.6);
    return image;
}

QIcon applicationIcon()
{
    QIcon icon;
    // Each size is painted at its own resolution rather than scaled from one pixmap.
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(applicationImage(size)));
    return icon;
}

QIcon glyph(Glyph which)
{
    QPixmap pixmap = blank(16, 16);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.8));
    p.setBrush(QColor(0x20, 0x20, 0x20));
    // Every glyph shares the dark pen and fill. The arrows are filled triangles whose tip points
    // as the case names, and the magnifier and pointer change the brush first.
    const auto arrow = [&](QPointF tip, QPointF left, QPointF right) { p.drawPolygon(QPolygonF({tip, left, right})); };
    switch (which) {
    case Glyph::Magnifier:
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
        p.drawLine(QPointF(10, 10), QPointF(14.5, 14.5));
        break;
    case Glyph::Up: arrow({8, 3}, {3, 12}, {13, 12}); break;
    case Glyph::Down: arrow({8, 13}, {3, 4}, {13, 4}); break;
    case Glyph::Left: arrow({3, 8}, {12, 3}, {12, 13}); break;
    case Glyph::Right: arrow({13, 8}, {4, 3}, {4, 13}); break;
    case Glyph::Pointer:
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({QPointF(4, 2), QPointF(4, 14), QPointF(7, 11), QPointF(9.5, 15),
                                 QPointF(11, 14), QPointF(8.5, 10), QPointF(12, 10)}));
        break;
    }
    return QIcon(pixmap);
}

} // namespace artwork
