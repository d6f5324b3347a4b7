#pragma once

#include <QSortFilterProxyModel>

class QComboBox;

// Text compared as users type it: case and accents ignored ("potosi" finds "Potosí").
QString foldForSearch(const QString& text);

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
