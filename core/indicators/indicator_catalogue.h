#pragma once

#include <QList>
#include <QString>

// A number the data gives each municipality: a field of a record file's municipality record, or
// of the item record whose first field is the indicator's item ("BOVINOS"). A template names
// every sub-item at once ("- *") and stands for one indicator per sub-item the data lists.
struct Indicator {
    QString id;
    QString title;
    QString unit;
    QString tab;      // the caption of the data tab that shows it
    QString fileName; // the record file, in bases/
    QString field;    // the record schema's field id
    QString item;     // empty for the municipality record
    QString source;   // the table's "FUENTE"
    bool hasTotal = false; // a national total, and each municipality's share of it, make sense
    // An item a record lists only where there is some (a crop, a species' product): a block
    // without it gives 0 rather than no value.
    bool missingItemIsZero = false;
    bool sampleData = false; // read from the generated sample folder: its values are synthetic

    bool isTemplate() const { return item.endsWith(QLatin1Char('*')); }
    // A template's item records start with this ("- ").
    QString templatePrefix() const { return item.chopped(1); }
};

// The catalogue as the program's data lists it, templates included, in its order.
const QList<Indicator>& indicatorCatalogue();

// The catalogue's entry with this id, a template included; null for none.
const Indicator* catalogueEntry(const QString& id);

// The indicator a template gives for one of its sub-items, named without the template's prefix:
// the id takes the folded name after a colon ("superficie_cultivo:maiz_choclo"), the title the
// name in place of "%1".
Indicator fromTemplate(const Indicator& templ, const QString& name);
