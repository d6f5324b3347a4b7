/*
 * The map's colouring control: an indicator combo whose first entry, "Departamentos" with empty
 * data, means no indicator, then the indicators under bold unselectable tab headings, and a
 * class-method combo enabled only while an indicator is chosen. Both combos report through
 * changed(), the method combo only while an indicator is chosen.
 */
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
    // Emitted before the base class opens the list, so items a slot adds are already in it.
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
    indicatorChoice = named(new LazyComboBox(this), "ColorearPor");
    indicatorChoice->setMinimumContentsLength(24);
    indicatorChoice->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    indicatorChoice->setMaxVisibleItems(24);
    // Empty data marks this entry: chosenId() returns empty for it, and setIndicators() keeps it
    // as item 0 while removing the rest.
    indicatorChoice->addItem(QString::fromUtf8(kDepartments), QString());
    classMethodChoice = named(new QComboBox(this), "ClasesPor");
    classMethodChoice->addItem(QStringLiteral("Cuantiles"), int(ClassMethod::Quantiles));
    classMethodChoice->addItem(QStringLiteral("Intervalos iguales"), int(ClassMethod::EqualIntervals));
    classMethodChoice->addItem(QStringLiteral("Cortes naturales"), int(ClassMethod::NaturalBreaks));
    classMethodChoice->setToolTip(QStringLiteral("Cómo se agrupan los valores en cinco clases"));
    classMethodChoice->setEnabled(false);
    layout->addWidget(label_);
    layout->addWidget(indicatorChoice, 1);
    layout->addWidget(classMethodChoice);
    connect(indicatorChoice, &QComboBox::currentIndexChanged, this, [this] {
        classMethodChoice->setEnabled(!chosenId().isEmpty());
        emit changed();
    });
    connect(classMethodChoice, &QComboBox::currentIndexChanged, this, [this] {
        if (!chosenId().isEmpty())
            emit changed();
    });
}

void ThematicBar::setIndicators(const QList<Indicator>& indicators)
{
    const QString kept = chosenId();
    // Blocked until the function returns, so neither the rebuild nor the final selection emits
    // changed().
    const QSignalBlocker quiet(indicatorChoice);
    while (indicatorChoice->count() > 1)
        indicatorChoice->removeItem(1);
    auto* model = qobject_cast<QStandardItemModel*>(indicatorChoice->model());
    QString tab;
    for (const Indicator& indicator : indicators) {
        if (indicator.tab != tab) {
            tab = indicator.tab;
            // A separator and a heading open each new tab; e.g. tabs A, A, B give Departamentos,
            // separator, A, two items, separator, B, one item.
            indicatorChoice->insertSeparator(indicatorChoice->count());
            indicatorChoice->addItem(tab);
            if (QStandardItem* heading = model ? model->item(indicatorChoice->count() - 1) : nullptr) {
                heading->setFlags(Qt::NoItemFlags);
                QFont bold = heading->font();
                bold.setBold(true);
                heading->setFont(bold);
            }
        }
        indicatorChoice->addItem(QStringLiteral("   ") + indicator.title, indicator.id);
        indicatorChoice->setItemData(indicatorChoice->count() - 1, indicator.unit, Qt::ToolTipRole);
    }
    indicatorsListed_ = true;
    const int index = indicatorChoice->findData(kept);
    // A kept id no longer listed falls back to item 0, "Departamentos".
    indicatorChoice->setCurrentIndex(index < 0 ? 0 : index);
}

bool ThematicBar::choose(const QString& id)
{
    // An empty id picks item 0 directly; an unlisted id leaves the choice as it was and returns
    // false.
    const int index = id.isEmpty() ? 0 : indicatorChoice->findData(id);
    if (index < 0)
        return false;
    indicatorChoice->setCurrentIndex(index);
    return true;
}

QString ThematicBar::chosenId() const
{
    return indicatorChoice->currentData().toString();
}

ClassMethod ThematicBar::method() const
{
    // The method combo's data holds each ClassMethod as an int, as added in the constructor.
    return ClassMethod(classMethodChoice->currentData().toInt());
}
