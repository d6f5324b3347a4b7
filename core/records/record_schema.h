#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <stdexcept>

// One field of a record file, as the program's schema describes it: the field of each record at
// its index, or the sum of other fields of the same record.
struct RecordField {
    QString fileName; // in bases/
    QString id;       // stable, whatever the file's title record calls the field
    int index = -1;   // -1 for a sum
    QStringList sumOf; // the ids summed, for a sum
    QString label;
    QString unit;
    QString source;

    bool isSum() const { return !sumOf.isEmpty(); }
};

// A record file without a field its schema lists: its title record leaves that field empty.
class MissingFieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An item record's first field as indicators name the item: trimmed, and a sub-item's name
// ("-  Maíz ") trimmed after its "- ".
QString itemKeyOf(const QString& firstField);

// Every record file's fields, in the schema's order.
const QList<RecordField>& recordSchema();

// The field with this id in the file; null for none.
const RecordField* recordField(const QString& fileName, const QString& id);
// The stored (not summed) field at this index of the file's records; null for none.
const RecordField* recordFieldAt(const QString& fileName, int index);

// The indexes a field reads: its own, or those of the fields it sums.
QList<int> fieldIndexes(const RecordField& field);

// Throws MissingFieldError, naming the file and the field, when the title record has no title
// where the field should be.
struct Record;
void requireField(const Record& titles, const RecordField& field);
