#pragma once

#include "core/indicators/class_breaks.h"
#include "core/indicators/indicator_catalogue.h"

#include <QComboBox>
#include <QWidget>

class QLabel;

// A combo box that says when its list is about to open, so a long list can be filled late.
class LazyComboBox : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    void showPopup() override;

signals:
    void aboutToShowPopup();
};

// The map's "Colorear por:" control: "Departamentos", then the indicators under their tabs,
// and how the values are cut into classes.
class ThematicBar : public QWidget {
    Q_OBJECT
public:
    explicit ThematicBar(QWidget* parent);

    LazyComboBox* indicatorChoice = nullptr;
    QComboBox* classMethodChoice = nullptr;

    // Lists the indicators, grouped by tab in the catalogue's order; the choice is kept.
    void setIndicators(const QList<Indicator>& indicators);
    bool hasIndicators() const { return indicatorsListed_; }
    // Chooses an indicator by id, or "Departamentos" for an empty id; false for an id not listed.
    bool choose(const QString& id);
    QString chosenId() const;
    ClassMethod method() const;

signals:
    // The colouring asked for: an indicator's id, or empty for the departments.
    void changed();

private:
    QLabel* label_ = nullptr;
    bool indicatorsListed_ = false;
};
