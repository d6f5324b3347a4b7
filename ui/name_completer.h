#pragma once

#include "core/text/text_folding.h"

#include <QSortFilterProxyModel>

class QComboBox;


// What a confirmed text names in the list: the exact name, the one name it folds to,
// several names that contain it (the user must choose), or none.
struct TypedNameMatch {
    enum Kind { Exact, Folded, Ambiguous, Unknown };
    Kind kind;
    QString name; // the list name for Exact and Folded
};
TypedNameMatch matchTypedName(const QStringList& names, const QString& typed);

// Keeps the names that contain the typed text anywhere, ignoring case and accents.
class FoldedNameFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void setTypedText(const QString& text);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QString foldedTyped_;
};

// Suggests list names while the user types; the pick is always an exact list name.
void installNameCompleter(QComboBox* selector);

// Opens the suggestions for the selector's current text.
void showNameSuggestions(QComboBox* selector);
