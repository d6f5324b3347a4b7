/*
 * Works out where a cell's text is drawn and how. The cell's rect is inset by the text margin on
 * both sides. Wrapped text stays in it, and one-line text is stretched towards the side its
 * alignment runs to, clipped by its span.
 */
#include "core/sheets/text_placement.h"

#include <algorithm>

namespace {

Qt::Alignment horizontalFlag(HorizontalAlignment alignment)
{
    switch (alignment) {
    case HorizontalAlignment::Center:
        return Qt::AlignHCenter;
    case HorizontalAlignment::Right:
        return Qt::AlignRight;
    default:
        // General, Left and any other alignment draw from the left.
        return Qt::AlignLeft;
    }
}

} // namespace

TextPlacement placeCellText(const QRectF& own, const QRectF& span, qreal textWidth, HorizontalAlignment alignment,
                            bool wordBreak, bool clipped)
{
    const qreal margin = SheetModel::kTextMargin;
    QRectF area = own.adjusted(margin, 0, -margin, 0);
    // Wrapped text is clipped to its own cell and never to the span.
    if (wordBreak)
        return {area, int(horizontalFlag(alignment) | Qt::AlignVCenter | Qt::TextWordWrap), own};
    // Room enough on the side the text runs to; the span clips it.
    const qreal wide = span.width() + textWidth;
    switch (alignment) {
    case HorizontalAlignment::Right:
        area.setLeft(area.left() - wide);
        break;
    case HorizontalAlignment::Center: {
        // The text is centred on its own cell. Unless clipped, it is shifted just enough to stay
        // inside the span. With span 0–100, margin 2, text 60 and centre 90, left 60 becomes
        // min(60, 38) = 38, then max(2, 38) = 38.
        qreal left = area.center().x() - textWidth / 2;
        if (!clipped)
            left = std::max(span.left() + margin, std::min(left, span.right() - margin - textWidth));
        return {QRectF(left, area.top(), textWidth + wide, area.height()), int(Qt::AlignLeft | Qt::AlignVCenter), span};
    }
    default:
        area.setRight(area.right() + wide);
        break;
    }
    return {area, int(horizontalFlag(alignment) | Qt::AlignVCenter), span};
}
