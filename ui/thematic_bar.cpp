#include "ui/thematic_bar.h"

#include "ui/widget_naming.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStandardItemModel>

namespace {

const char kDepartments[] = "Departamentos";

} // namespace

void LazyComboBox::showPopup()
{
    emit aboutToShowPopup();
    QComboBox::showPopup();
}

ThematicBar::ThematicBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("BarraTematica"));
    setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    label_ = new QLabel(QStringLiteral("Colorear por:"), this);
    ColorearPor = named(new LazyComboBox(this), "ColorearPor");
    ColorearPor->setMinimumContentsLength(24);
    ColorearPor->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ColorearPor->setMaxVisibleItems(24);
    ColorearPor->addItem(QString::fromUtf8(kDepartments), QString());
    ClasesPor = named(new QComboBox(this), "ClasesPor");
    ClasesPor->addItem(QStringLiteral("Cuantiles"), int(ClassMethod::Quantiles));
    ClasesPor->addItem(QStringLiteral("Intervalos iguales"), int(ClassMethod::EqualIntervals));
    ClasesPor->addItem(QStringLiteral("Cortes naturales"), int(ClassMethod::NaturalBreaks));
    ClasesPor->setToolTip(QStringLiteral("Cómo se agrupan los valores en cinco clases"));
    ClasesPor->setEnabled(false);
    layout->addWidget(label_);
    layout->addWidget(ColorearPor, 1);
    layout->addWidget(ClasesPor);
    connect(ColorearPor, &QComboBox::currentIndexChanged, this, [this] {
        ClasesPor->setEnabled(!chosenId().isEmpty());
        emit changed();
    });
    connect(ClasesPor, &QComboBox::currentIndexChanged, this, [this] {
        if (!chosenId().isEmpty())
            emit changed();
    });
}

void ThematicBar::setIndicators(const QList<Indicator>& indicators)
{
    const QString kept = chosenId();
    const QSignalBlocker quiet(ColorearPor);
    while (ColorearPor->count() > 1)
        ColorearPor->removeItem(1);
    auto* model = qobject_cast<QStandardItemModel*>(ColorearPor->model());
    QString tab;
    for (const Indicator& indicator : indicators) {
        if (indicator.tab != tab) {
            tab = indicator.tab;
            ColorearPor->insertSeparator(ColorearPor->count());
            ColorearPor->addItem(tab);
            if (QStandardItem* heading = model ? model->item(ColorearPor->count() - 1) : nullptr) {
                heading->setFlags(Qt::NoItemFlags);
                QFont bold = heading->font();
                bold.setBold(true);
                heading->setFont(bold);
            }
        }
        ColorearPor->addItem(QStringLiteral("   ") + indicator.title, indicator.id);
        ColorearPor->setItemData(ColorearPor->count() - 1, indicator.unit, Qt::ToolTipRole);
    }
    indicatorsListed_ = true;
    const int index = ColorearPor->findData(kept);
    ColorearPor->setCurrentIndex(index < 0 ? 0 : index);
}

bool ThematicBar::choose(const QString& id)
{
    const int index = id.isEmpty() ? 0 : ColorearPor->findData(id);
    if (index < 0)
        return false;
    ColorearPor->setCurrentIndex(index);
    return true;
}

QString ThematicBar::chosenId() const
{
    return ColorearPor->currentData().toString();
}

ClassMethod ThematicBar::method() const
{
    return ClassMethod(ClasesPor->currentData().toInt());
}
