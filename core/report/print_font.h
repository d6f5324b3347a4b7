#pragma once

#include <QFont>
#include <QString>

// A font for paper. Ligatures are left out: a PDF reader copies "fi" or "ti" drawn as one glyph
// as something else, and searching the document would miss the words that hold them.
inline QFont printFont(qreal points, bool bold = false, const QString& family = QStringLiteral("Calibri"))
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}
