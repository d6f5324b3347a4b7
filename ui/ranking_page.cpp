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

    RankingTitulo = named(new QLabel(this), "RankingTitulo");
    RankingTitulo->setWordWrap(true);
    RankingTitulo->setTextFormat(Qt::PlainText);
    QFont titleFont = RankingTitulo->font();
    titleFont.setBold(true);
    RankingTitulo->setFont(titleFont);
    RankingDepartamento = named(new QComboBox(this), "RankingDepartamento");
    RankingDepartamento->addItem(QString::fromUtf8(kAllDepartments), QString());
    for (const char* department : kDepartments)
        RankingDepartamento->addItem(QString::fromUtf8(department), QString::fromUtf8(department));
    RankingBuscar = named(new QLineEdit(this), "RankingBuscar");
    RankingBuscar->setPlaceholderText(QStringLiteral("Buscar municipio…"));
    RankingBuscar->setClearButtonEnabled(true);

    RankingTabla = named(new QTableView(this), "RankingTabla");
    RankingTabla->setModel(filter_);
    RankingTabla->setSortingEnabled(true);
    RankingTabla->sortByColumn(RankingModel::Position, Qt::AscendingOrder);
    RankingTabla->setSelectionBehavior(QAbstractItemView::SelectRows);
    RankingTabla->setSelectionMode(QAbstractItemView::SingleSelection);
    RankingTabla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    RankingTabla->setAlternatingRowColors(true);
    RankingTabla->verticalHeader()->hide();
    RankingTabla->verticalHeader()->setDefaultSectionSize(RankingTabla->fontMetrics().height() + 6);
    RankingTabla->horizontalHeader()->setStretchLastSection(true);
    RankingTabla->setToolTip(QStringLiteral("Haga clic en un municipio para elegirlo"));

    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("Departamento:"), this));
    bar->addWidget(RankingDepartamento);
    bar->addSpacing(12);
    bar->addWidget(RankingBuscar, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RankingTitulo);
    layout->addLayout(bar);
    layout->addWidget(RankingTabla, 1);

    connect(RankingDepartamento, &QComboBox::currentIndexChanged, this,
            [this] { filter_->setDepartment(RankingDepartamento->currentData().toString()); });
    connect(RankingBuscar, &QLineEdit::textChanged, filter_, &RankingFilter::setSearchText);
    connect(RankingTabla, &QTableView::clicked, this, [this](const QModelIndex& index) {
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
    RankingTitulo->setText(title + QStringLiteral("\nFuente: ") + indicator.source);
    RankingTabla->resizeColumnsToContents();
}

const Indicator& RankingPage::indicator() const
{
    return model_->indicator();
}

QList<RankingRow> RankingPage::rowsToSave() const
{
    QList<RankingRow> shown;
    for (int row = 0; row < filter_->rowCount(); ++row)
        shown.append(model_->rows()[filter_->mapToSource(filter_->index(row, 0)).row()]);
    return shown;
}

QString RankingPage::filterText() const
{
    return rankingFilterText(filter_->department(), RankingBuscar->text());
}
