/*
 * Paints the first page of a municipality profile on a QPainter, top to bottom, using y as a
 * running cursor. The order is heading text beside an optional locator map, a rule, the department
 * map with its caption, then the key figures with values, largest crops and sources. paragraph
 * draws wrapped text and returns the height it used. Each block moves y down by that height plus a
 * gap given in millimetres through the millimetre argument, so all lengths are in painter units.
 */
#include "core/report/profile_cover.h"

#include "core/report/print_font.h"
#include "core/text/number_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>

#include <algorithm>

namespace {

const QColor kTitleColour(0x2e, 0x7d, 0x32);
const QColor kTextColour(0x33, 0x33, 0x33);
const QColor kSourceColour(0x77, 0x77, 0x77);
const QColor kRuleColour(0xc8, 0xd6, 0xc8);
const QString kFamily = QStringLiteral("Calibri");

QFont font(qreal points, bool bold = false)
{
    return printFont(points, bold);
}

// Draws wrapped text from the top of area and gives the height it took, more than the area's
// if need be. A word wider than the area, such as an e-mail address, is broken rather than let
// run out of it.
qreal paragraph(QPainter& painter, const QRectF& area, const QString& text, const QFont& f, const QColor& colour)
{
    painter.setFont(f);
    painter.setPen(colour);
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Only the area's top and width matter: the text is laid out in a rectangle a million units
    // tall, so it is never clipped, whatever height the caller passes.
    const QRectF tall(area.topLeft(), QSizeF(area.width(), 1e6));
    // boundingRect with the same rectangle and options gives the height drawText will take.
    const QRectF used = painter.boundingRect(tall, text, option);
    painter.drawText(tall, text, option);
    return used.height();
}

void framedImage(QPainter& painter, const QRectF& area, const QImage& image)
{
    // A null image draws nothing, frame included.
    if (image.isNull())
        return;
    painter.drawImage(area, image);
    painter.setPen(QPen(QColor(0x90, 0xa4, 0xae), 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area);
}

} // namespace

void paintProfileCover(QPainter& painter, const QRectF& body, qreal millimetre, const ProfileCover& cover,
                       const QLocale& locale)
{
    const qreal mm = millimetre;
    // The locator stands in the heading's upper right corner; the heading's text keeps clear of it.
    const qreal locatorSide = cover.locatorMap.isNull() ? 0 : 32 * mm;
    const QRectF locatorArea(body.right() - locatorSide, body.top(), locatorSide, locatorSide);
    // The heading text leaves room for the locator plus a 4 mm gap.
    const qreal textWidth = body.width() - (locatorSide > 0 ? locatorSide + 4 * mm : 0);
    qreal y = body.top();
    y += paragraph(painter, QRectF(body.left(), y, textWidth, 20 * mm), QString::fromUtf8(kProfileTitle),
                   font(13, true), kTitleColour);
    y += 2 * mm;
    y += paragraph(painter, QRectF(body.left(), y, textWidth, 24 * mm), cover.place.municipality.name, font(24, true),
                   kTextColour);
    // The area is written with no decimals.
    const QString place = QStringLiteral("Código INE: %1     Departamento: %2\nProvincia: %3     Superficie: %4 km²")
                              .arg(cover.place.municipality.code, departmentName(cover.place.municipality.department),
                                   cover.place.province, numberText(cover.place.areaKm2, 0, locale));
    y += 1 * mm;
    y += paragraph(painter, QRectF(body.left(), y, textWidth, 14 * mm), place, font(10.5), kTextColour);
    if (locatorSide > 0) {
        // The locator is fitted inside its square keeping its aspect ratio, and drawn from the
        // square's top left.
        const QSizeF shown = QSizeF(cover.locatorMap.size()).scaled(locatorArea.size(), Qt::KeepAspectRatio);
        framedImage(painter, QRectF(locatorArea.topLeft(), shown), cover.locatorMap);
        // The cursor moves below whichever ends lower, the heading text or the locator.
        y = std::max(y, locatorArea.top() + shown.height());
    }
    y += 3 * mm;
    painter.setPen(QPen(kRuleColour, 0.4 * mm));
    painter.drawLine(QPointF(body.left(), y), QPointF(body.right(), y));
    y += 4 * mm;

    if (!cover.departmentMap.isNull()) {
        // The department map fits within the full width and 105 mm of height, and is centred
        // across the page.
        const QSizeF shown = QSizeF(cover.departmentMap.size()).scaled(QSizeF(body.width(), 105 * mm), Qt::KeepAspectRatio);
        const QRectF mapArea(body.left() + (body.width() - shown.width()) / 2, y, shown.width(), shown.height());
        framedImage(painter, mapArea, cover.departmentMap);
        y = mapArea.bottom() + 2 * mm;
        y += paragraph(painter, QRectF(body.left(), y, body.width(), 8 * mm),
                       QStringLiteral("El municipio, en rojo, dentro de su departamento; arriba, el departamento en Bolivia."),
                       font(8), kSourceColour);
    }
    y += 5 * mm;

    y += paragraph(painter, QRectF(body.left(), y, body.width(), 10 * mm), QStringLiteral("Cifras principales"),
                   font(13, true), kTitleColour);
    y += 2 * mm;
    // Figure titles use the left 70 mm, less a 3 mm gap; values and sources use the rest of the
    // width.
    const qreal labelWidth = 70 * mm;
    for (const SummaryFigure& figure : cover.figures) {
        // A figure is started only while more than 14 mm remain, and later figures are left out.
        // The check comes before each figure, so the last one drawn can run past the bottom.
        if (y > body.bottom() - 14 * mm)
            break;
        const qreal top = y;
        const qreal labelHeight = paragraph(painter, QRectF(body.left(), top, labelWidth - 3 * mm, 14 * mm),
                                            figure.indicator.title, font(10.5), kTextColour);
        const QRectF valueArea(body.left() + labelWidth, top, body.width() - labelWidth, 30 * mm);
        qreal used = paragraph(painter, valueArea, figureText(locale, figure), font(12, true),
                               kTextColour);
        if (!figure.largest.isEmpty()) {
            used += paragraph(painter, valueArea.adjusted(0, used, 0, 0),
                              QStringLiteral("Principales cultivos: ") + largestPartsText(locale, figure), font(9.5),
                              kTextColour);
        }
        used += paragraph(painter, valueArea.adjusted(0, used, 0, 0), QStringLiteral("Fuente: ") + figure.indicator.source,
                          font(8), kSourceColour);
        // The row takes the tallest of the value column, the title and 8 mm, plus a 3 mm gap.
        y = top + std::max({used, labelHeight, 8 * mm}) + 3 * mm;
    }
}
