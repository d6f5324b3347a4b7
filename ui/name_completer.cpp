#include "ui/name_completer.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>

TypedNameMatch matchTypedName(const QStringList& names, const QString& typed)
{
    if (names.contains(typed))
        return {TypedNameMatch::Exact, typed};
    const QString folded = foldForSearch(typed);
    if (folded.isEmpty())
        return {TypedNameMatch::Unknown, {}};
    QStringList equal;
    int containing = 0;
    for (const QString& name : names) {
        const QString foldedName = foldForSearch(name);
        if (foldedName == folded)
            equal.append(name);
        if (foldedName.contains(folded))
            ++containing;
    }
    if (equal.size() == 1)
        return {TypedNameMatch::Folded, equal.front()};
    if (containing > 0)
        return {TypedNameMatch::Ambiguous, {}};
    return {TypedNameMatch::Unknown, {}};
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

void showNameSuggestions(QComboBox* selector)
{
    QCompleter* completer = selector->lineEdit()->completer();
    auto* filter = completer ? qobject_cast<FoldedNameFilter*>(completer->model()) : nullptr;
    if (!filter)
        return;
    filter->setTypedText(selector->currentText());
    if (filter->rowCount() > 0)
        completer->complete();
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
