/*
 * Lets a combo box suggest names while the user types, ignoring accents and case. foldForSearch
 * decomposes the text, drops the combining marks and case-folds what remains. FoldedNameFilter
 * keeps the rows whose folded name contains the folded typed text, and installNameCompleter puts
 * that filter behind a completer on the box's line edit. A pick writes the name into the box and
 * emits returnPressed, so the normal commit path runs.
 */
#include "app/name_completer.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>

QString foldForSearch(const QString& text)
{
    // Decomposition splits "í" into "i" plus a combining acute accent, which the loop drops, so
    // "Potosí" folds to "potosi".
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString folded;
    folded.reserve(decomposed.size());
    for (QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            folded.append(c);
    }
    return folded.toCaseFolded();
}

void FoldedNameFilter::setTypedText(const QString& text)
{
    foldedTyped_ = foldForSearch(text);
    invalidateFilter();
}

bool FoldedNameFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    return foldForSearch(index.data().toString()).contains(foldedTyped_);
}

void installNameCompleter(QComboBox* selector)
{
    auto* filter = new FoldedNameFilter(selector);
    filter->setSourceModel(selector->model());
    auto* completer = new QCompleter(filter, selector);
    completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setMaxVisibleItems(12);
    selector->lineEdit()->setCompleter(completer);
    QObject::connect(selector->lineEdit(), &QLineEdit::textEdited, completer, [filter, completer](const QString& text) {
        filter->setTypedText(text);
        // The popup hides when the text is empty or nothing matches, so it never shows as an empty
        // list.
        if (text.isEmpty() || filter->rowCount() == 0)
            completer->popup()->hide();
        else
            completer->complete();
    });
    // A pick from the suggestions commits that exact name.
    QObject::connect(completer, qOverload<const QString&>(&QCompleter::activated), selector, [selector](const QString& name) {
        selector->setEditText(name);
        emit selector->lineEdit()->returnPressed();
    });
}
