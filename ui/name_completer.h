#pragma once

#include "core/text/name_match.h"
#include "core/text/text_folding.h"

#include <QSortFilterProxyModel>

class QComboBox;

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
