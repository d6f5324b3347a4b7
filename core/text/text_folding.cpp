/*
 * Folds text for searching: trims and collapses whitespace, strips accents after decomposition,
 * and case-folds, so " Potosí " becomes "potosi".
 */
#include "core/text/text_folding.h"

QString foldForSearch(const QString& text)
{
    const QString decomposed = text.simplified().normalized(QString::NormalizationForm_D);
    QString folded;
    folded.reserve(decomposed.size());
    for (QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            folded.append(c);
    }
    return folded.toCaseFolded();
}
