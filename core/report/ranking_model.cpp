/*
 * RankingModel keeps its own copy of an indicator and its ranked rows and shows them as table
 * columns, with display text formatted for the current locale and a separate SortRole that carries
 * raw numbers or names. RankingFilter sits over it as a sort-and-filter proxy: it narrows rows by
 * department and by folded search text and orders them using the SortRole values. The proxy reads
 * rows straight from its source, so it filters and sorts correctly only when that source is a
 * RankingModel; the model is filled by setRanking.
 */
#include "core/report/ranking_model.h"

#include "core/text/text_folding.h"

#include <QCollator>

RankingModel::RankingModel(QObject* parent) : QAbstractTableModel(parent) {}

void RankingModel::setRanking(const Indicator& indicator, const QList<RankingRow>& rows)
{
    beginResetModel();
    indicator_ = indicator;
    rows_ = rows;
    std::vector<std::optional<double>> values;
    for (const RankingRow& row : rows_)
        values.push_back(row.value);
    // decimalsFor is given every value at once, so the whole Value column is shown with one shared
    // number of decimals; it is recomputed on each setRanking.
    decimals_ = decimalsFor(values);
    endResetModel();
}

void RankingModel::clear()
{
    // Going through setRanking means clearing sends the same reset signals and leaves the table
    // with no rows.
    setRanking({}, {});
}

void RankingModel::setLocale(const QLocale& locale)
{
    locale_ = locale;
    // Only the display text depends on the locale, so only DisplayRole is announced. Without rows,
    // rowCount() - 1 would be -1 and the indexes invalid.
    if (!rows_.isEmpty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole});
}

int RankingModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int RankingModel::columnCount(const QModelIndex& parent) const
{
    // Share is the last column (4), so leaving it out gives 4 columns, Position through Value.
    return parent.isValid() ? 0 : (indicator_.hasTotal ? 5 : 4);
}

QString RankingModel::number(double value) const
{
    return numberText(value, decimals_, locale_);
}

QVariant RankingModel::data(const QModelIndex& index, int role) const
{
    // Guards against an index whose row lies beyond the current rows.
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    const RankingRow& row = rows_[index.row()];
    const bool display = role == Qt::DisplayRole;
    switch (index.column()) {
    case Position:
        // Position 0 marks a municipality without a value. SortRole still returns that 0, and
        // lessThan treats it as missing; the display shows an empty cell instead.
        if (role == SortRole)
            return row.position;
        if (display)
            return row.position ? QVariant(row.position) : QVariant();
        break;
    case Municipality:
        if (display || role == SortRole)
            return row.municipality.name;
        if (role == Qt::ToolTipRole)
            return row.municipality.code;
        break;
    case Department:
        if (display || role == SortRole)
            return departmentName(row.municipality.department);
        break;
    case Value:
        // A missing value gives an invalid QVariant for sorting, which lessThan puts last, while
        // the display shows "Sin datos".
        if (role == SortRole)
            return row.value ? QVariant(*row.value) : QVariant();
        if (display)
            return row.value ? number(*row.value) : QStringLiteral("Sin datos");
        break;
    case Share:
        if (role == SortRole)
            return row.share ? QVariant(*row.share) : QVariant();
        // Shares always show two decimals, whatever decimals_ is.
        if (display)
            return row.share ? numberText(*row.share, 2, locale_) : QString();
        break;
    }
    // Position, Value and Share (every column from Value on) are right-aligned numbers; the name
    // columns are left-aligned.
    if (role == Qt::TextAlignmentRole)
        return index.column() == Position || index.column() >= Value ? int(Qt::AlignRight | Qt::AlignVCenter)
                                                                     : int(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

QVariant RankingModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and roles other than display are left to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Position:
        return QStringLiteral("Posición");
    case Municipality:
        return QStringLiteral("Municipio");
    case Department:
        return QStringLiteral("Departamento");
    case Value:
        // A unit such as "ha" gives the heading "Valor (ha)".
        return indicator_.unit.isEmpty() ? QStringLiteral("Valor") : QStringLiteral("Valor (%1)").arg(indicator_.unit);
    case Share:
        return QStringLiteral("Participación (%)");
    }
    return {};
}

// A Spanish collator orders accented names and ñ by Spanish rules. Sorting by SortRole makes
// numeric columns compare raw values rather than formatted text.
RankingFilter::RankingFilter(QObject* parent) : QSortFilterProxyModel(parent), collator_(QLocale(QLocale::Spanish))
{
    setSortRole(RankingModel::SortRole);
}

void RankingFilter::setDepartment(const QString& department)
{
    department_ = department;
    invalidateFilter();
}

void RankingFilter::setSearchText(const QString& text)
{
    // The search text is folded once here, while each municipality name is folded per row in
    // filterAcceptsRow.
    foldedSearch_ = foldForSearch(text);
    invalidateFilter();
}

bool RankingFilter::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    const auto* ranking = qobject_cast<const RankingModel*>(sourceModel());
    if (!ranking || sourceRow >= ranking->rows().size())
        return false;
    const MunicipalityEntry& municipality = ranking->rows()[sourceRow].municipality;
    // Both departments go through departmentName, so they are compared in the same form.
    return (department_.isEmpty() || departmentName(municipality.department) == departmentName(department_))
           && (foldedSearch_.isEmpty() || foldForSearch(municipality.name).contains(foldedSearch_));
}

bool RankingFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const QVariant a = left.data(sortRole());
    const QVariant b = right.data(sortRole());
    // Position, Value and Share compare as numbers; Municipality and Department compare with the
    // collator.
    const bool numeric = left.column() != RankingModel::Municipality && left.column() != RankingModel::Department;
    if (numeric) {
        // Nothing sorts last both ways: under descending order Qt asks the opposite question.
        const bool descending = sortOrder() == Qt::DescendingOrder;
        // A Position of 0 counts as missing, just like an invalid value. For example, in ascending
        // order with a missing and b = 5, the function returns false, and lessThan(b, a) returns
        // true, so b comes first. In descending order it returns true for the missing side, which
        // Qt's reversal also puts last.
        const bool noA = !a.isValid() || (left.column() == RankingModel::Position && a.toInt() == 0);
        const bool noB = !b.isValid() || (right.column() == RankingModel::Position && b.toInt() == 0);
        if (noA != noB)
            return descending ? noA : noB;
        // Two missing entries compare equal, so neither is placed before the other.
        if (noA)
            return false;
        return a.toDouble() < b.toDouble();
    }
    return collator_.compare(a.toString(), b.toString()) < 0;
}
