#pragma once

#include <QList>
#include <QString>

// Where an indicator's number stands relative to its label in the table.
enum class ValuePlace { SameRow, Below };

// A number that a data tab shows for each municipality, and where the tab shows it: the table
// its record file writes, the cell whose text is the label, and the cell beside or below it.
struct Indicator {
    QString id;
    QString title;
    QString unit;
    QString tab;      // the caption of the data tab
    QString fileName; // the record file, in bases/
    QString label;    // "- *" in a template: every sub-item of the table
    ValuePlace place = ValuePlace::SameRow;
    int column = 0;   // for SameRow: the sheet column of the value
    QString source;   // the table's "FUENTE"
    bool hasTotal = false; // a national total, and each municipality's share of it, make sense
    // An item a record lists only where there is some (a crop, a species' product): a table
    // without its row shows none of it, 0, rather than no value.
    bool missingRowIsZero = false;
    bool sampleData = false; // read from the generated sample folder: its values are synthetic

    bool isTemplate() const { return label.endsWith(QLatin1Char('*')); }
};

// The catalogue as the program's data lists it, templates included, in its order.
const QList<Indicator>& indicatorCatalogue();

// The catalogue's entry with this id, a template included; null for none.
const Indicator* catalogueEntry(const QString& id);

// The indicator a template gives for one of its labels: the id takes the folded name after a
// colon ("superficie_cultivo:maiz_choclo"), the title the name in place of "%1".
Indicator fromTemplate(const Indicator& templ, const QString& label);
