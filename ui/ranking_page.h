#pragma once

#include "core/indicators/ranking.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;
class RankingFilter;
class RankingModel;

// The "Ranking nacional" tab: every municipality by the coloured indicator, sortable by each
// column, narrowed to a department or to the names holding a typed text.
class RankingPage : public QWidget {
    Q_OBJECT
public:
    explicit RankingPage(QWidget* parent);

    QLabel* titleLabel = nullptr;
    QComboBox* departmentFilter = nullptr;
    QLineEdit* nameFilter = nullptr;
    QTableView* table = nullptr;

    void setRanking(const Indicator& indicator, const QList<RankingRow>& rows);
    const Indicator& indicator() const;
    // What Ctrl+S saves: the rows shown, in the order shown.
    QList<RankingRow> rowsToSave() const;
    // The department and name filter applied, in words.
    QString filterText() const;
    RankingFilter& filter() { return *filter_; }

signals:
    // A row was clicked: the code of the municipality to select.
    void municipalityChosen(const QString& code);

private:
    RankingModel* model_ = nullptr;
    RankingFilter* filter_ = nullptr;
};
