/*
 * Reads the record files' field schema once from a six-column resource table and answers lookups
 * on it. Each row gives a file, an id, either a field index or ids joined by "+", and then a
 * label, a unit and a source. Sums are checked to name only stored fields of the same file.
 * fieldIndexes resolves a field to stored indexes, which requireField checks against a title
 * record.
 */
#include "core/records/record_schema.h"

#include "core/records/record_file.h"
#include "core/text/resource_table.h"

namespace {

const char kSchema[] = ":/records/record_fields.csv";
const int kColumns = 6;

QList<RecordField> readSchema()
{
    QList<RecordField> schema;
    for (const QStringList& parts : readResourceTable(QString::fromLatin1(kSchema), kColumns)) {
        // The columns are the file, the id, the index or sum, the label, the unit and the source;
        // index stays -1 until the third column proves a number.
        RecordField field{parts[0], parts[1], -1, {}, parts[3], parts[4], parts[5]};
        bool number = false;
        field.index = parts[2].toInt(&number);
        // A third column that is not an integer is read as a sum of ids joined by '+'.
        if (!number)
            field.sumOf = parts[2].split(QLatin1Char('+'));
        else if (field.index < 0 || field.index >= kRecordFieldCount)
            throw std::runtime_error("record schema: no field " + parts[2].toStdString());
        schema.append(field);
    }
    // This second pass runs after every row is read, so a sum may name a field listed after it. A
    // sum of sums is rejected, so fieldIndexes needs only one level.
    for (const RecordField& field : schema)
        for (const QString& part : field.sumOf)
            if (std::none_of(schema.begin(), schema.end(), [&](const RecordField& other) {
                    return other.fileName == field.fileName && other.id == part && !other.isSum();
                }))
                throw std::runtime_error("record schema: " + field.id.toStdString() + " sums an unknown field " +
                                         part.toStdString());
    return schema;
}

} // namespace

const QList<RecordField>& recordSchema()
{
    // Read on the first call. If readSchema throws, the static stays unset and the next call reads
    // again.
    static const QList<RecordField> schema = readSchema();
    return schema;
}

const RecordField* recordField(const QString& fileName, const QString& id)
{
    // This is a linear scan, and the pointers returned point into the static list.
    for (const RecordField& field : recordSchema())
        if (field.fileName == fileName && field.id == id)
            return &field;
    return nullptr;
}

const RecordField* recordFieldAt(const QString& fileName, int index)
{
    // A sum's index is -1, so only stored fields can match.
    for (const RecordField& field : recordSchema())
        if (field.fileName == fileName && field.index == index)
            return &field;
    return nullptr;
}

QList<int> fieldIndexes(const RecordField& field)
{
    if (!field.isSum())
        return {field.index};
    QList<int> indexes;
    for (const QString& id : field.sumOf)
        indexes.append(recordField(field.fileName, id)->index);
    return indexes;
}

void requireField(const Record& titles, const RecordField& field)
{
    for (int index : fieldIndexes(field)) {
        // A title of spaces only counts as missing.
        if (!titles[index].trimmed().isEmpty())
            continue;
        const RecordField* missing = recordFieldAt(field.fileName, index);
        throw MissingFieldError(QStringLiteral("el archivo bases/%1 no tiene el campo «%2» (%3): su registro de "
                                               "títulos no tiene la columna %4")
                                    .arg(field.fileName, missing->id, missing->label)
                                    .arg(index + 1)
                                    .toStdString());
    }
}

QString itemKeyOf(const QString& firstField)
{
    static const QString subItemMark = QStringLiteral("- ");
    const QString key = firstField.trimmed();
    // "-  Maíz " trims to "-  Maíz"; the rest after "- " trims to "Maíz", giving "- Maíz". "-Maíz"
    // stays as it is.
    return key.startsWith(subItemMark) ? subItemMark + key.mid(subItemMark.size()).trimmed() : key;
}
