#pragma once

#include "core/indicators/indicator_catalogue.h"
#include "core/indicators/ranking.h"
#include "core/text/number_text.h"

#include <QAbstractTableModel>
#include <QCollator>
#include <QSortFilterProxyModel>

// A national ranking as a table: position, municipality, department, value and, where a total
// makes sense, the share of it. Numbers show in the program's format, counts without decimals,
// and sort as numbers.
class RankingModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Position, Municipality, Department, Value, Share };
    static constexpr int SortRole = Qt::UserRole + 1;

    explicit RankingModel(QObject* parent = nullptr);

    void setRanking(const Indicator& indicator, const QList<RankingRow>& rows);
    void clear();
    const Indicator& indicator() const { return indicator_; }
    const QList<RankingRow>& rows() const { return rows_; }
    void setLocale(const QLocale& locale);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString number(double value) const;

    Indicator indicator_;
    QList<RankingRow> rows_;
    int decimals_ = 0;
    QLocale locale_ = programLocale();
};

// The rows of one department (all for an empty one) whose municipality's name holds the typed
// text, case and accents aside. Municipalities without a value stay last whichever way a
// column sorts.
class RankingFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit RankingFilter(QObject* parent = nullptr);

    void setDepartment(const QString& department);
    void setSearchText(const QString& text);
    QString department() const { return department_; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QString department_;
    QString foldedSearch_;
    QCollator collator_;
};
