/*
 * Builds the ranking tab. A RankingModel holds all rows, and a RankingFilter proxy sits between it
 * and the table, which sorts and selects through the proxy. The department combo box and the
 * search field feed the filter. Clicking a row maps it back to the model and emits that
 * municipality's code. setRanking refills the model and the title, while rowsToSave and filterText
 * report what the filter currently lets through.
 */
#include "ui/ranking_page.h"

#include "core/report/ranking_model.h"
#include "core/report/ranking_workbook.h"
#include "ui/widget_naming.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const char kAllDepartments[] = "Todos los departamentos";
const char* const kDepartments[] = {"Beni",  "Chuquisaca", "Cochabamba", "La Paz", "Oruro",
                                    "Pando", "Potosí",     "Santa Cruz", "Tarija"};

} // namespace

RankingPage::RankingPage(QWidget* parent) : QWidget(parent)
{
    model_ = new RankingModel(this);
    filter_ = new RankingFilter(this);
    filter_->setSourceModel(model_);

    titleLabel = named(new QLabel(this), "RankingTitulo");
    titleLabel->setWordWrap(true);
    titleLabel->setTextFormat(Qt::PlainText);
    QFont titleFont = titleLabel->font();
    titleFont.setBold(true);
    titleLabel->setFont(titleFont);
    departmentFilter = named(new QComboBox(this), "RankingDepartamento");
    // Added first, at index 0, so that a freshly built combo box starts on the all-departments
    // choice.
    departmentFilter->addItem(QString::fromUtf8(kAllDepartments), QString());
    for (const char* department : kDepartments)
        departmentFilter->addItem(QString::fromUtf8(department), QString::fromUtf8(department));
    nameFilter = named(new QLineEdit(this), "RankingBuscar");
    nameFilter->setPlaceholderText(QStringLiteral("Buscar municipio…"));
    nameFilter->setClearButtonEnabled(true);

    table = named(new QTableView(this), "RankingTabla");
    table->setModel(filter_);
    table->setSortingEnabled(true);
    // Starts ascending by the Position column; clicks on a header then re-sort through the proxy.
    table->sortByColumn(RankingModel::Position, Qt::AscendingOrder);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setAlternatingRowColors(true);
    table->verticalHeader()->hide();
    // Row height is the font's line height plus 6 pixels, so rows follow the font size.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setToolTip(QStringLiteral("Haga clic en un municipio para elegirlo"));

    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("Departamento:"), this));
    bar->addWidget(departmentFilter);
    bar->addSpacing(12);
    bar->addWidget(nameFilter, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titleLabel);
    layout->addLayout(bar);
    layout->addWidget(table, 1);

    connect(departmentFilter, &QComboBox::currentIndexChanged, this,
            [this] { filter_->setDepartment(departmentFilter->currentData().toString()); });
    connect(nameFilter, &QLineEdit::textChanged, filter_, &RankingFilter::setSearchText);
    connect(table, &QTableView::clicked, this, [this](const QModelIndex& index) {
        // Clicks arrive as proxy indexes, which differ from model rows once the table is sorted or
        // filtered, so they must be mapped back before indexing rows(). For example, the first row
        // shown after sorting might be model row 40.
        const QModelIndex source = filter_->mapToSource(index);
        if (source.isValid())
            emit municipalityChosen(model_->rows()[source.row()].municipality.code);
    });
}

void RankingPage::setRanking(const Indicator& indicator, const QList<RankingRow>& rows)
{
    model_->setRanking(indicator, rows);
    QString title = indicator.title;
    if (!indicator.unit.isEmpty())
        title += QStringLiteral(" (%1)").arg(indicator.unit);
    titleLabel->setText(title + QStringLiteral("\nFuente: ") + indicator.source);
    // Resized after the model is filled, so the column widths fit the new contents.
    table->resizeColumnsToContents();
}

const Indicator& RankingPage::indicator() const
{
    return model_->indicator();
}

QList<RankingRow> RankingPage::rowsToSave() const
{
    QList<RankingRow> shown;
    // Walks the proxy rows in their current sort and filter order and maps each back to its model
    // row. The saved list therefore matches the table as the user sees it.
    for (int row = 0; row < filter_->rowCount(); ++row)
        shown.append(model_->rows()[filter_->mapToSource(filter_->index(row, 0)).row()]);
    return shown;
}

QString RankingPage::filterText() const
{
    return rankingFilterText(filter_->department(), nameFilter->text());
}
