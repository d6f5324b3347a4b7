/*
 * Checks RecordFile and the record index against files the fixture writes: a count record, a title
 * record, then body records, each of fixed size with length-prefixed fields. A table of lookups
 * runs every file through both the plain FindMunicipalityRecord search and a fresh
 * RecordIndexCache, which must agree, and then reads the items after the found record. Further
 * tests check which malformed files raise conversion errors and which raise I/O errors, and how
 * field bytes are decoded. The last test checks that a cached index notices a file rewritten with
 * the same size and modification time.
 */
#include "core/records/record_file.h"
#include "core/records/record_index.h"
#include "tests/sheets/record_fixture.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

using fixture::RecordFileBuilder;

namespace {

// Gives each test a temporary directory, removed with the fixture, and writes builders into it
// under numbered names.
class RecordFileTest : public ::testing::Test {
protected:
    QString write(const RecordFileBuilder& builder)
    {
        // The pre-increment numbers files from 1 and never reuses a name within a test, so the
        // first call writes f1.verid and the second f2.verid, and a case never reads a file left
        // by another.
        const QString path = dir_.filePath(QStringLiteral("f%1.verid").arg(++files_));
        builder.writeTo(path);
        return path;
    }

    QTemporaryDir dir_;
    int files_ = 0;
};

// Renders each item as its kind and key: "C:" for a category and "S:" otherwise, then the first
// field. A category "CEREALES" becomes "C:CEREALES", so one list comparison checks order, kind and
// text together.
QStringList itemList(const std::vector<ItemRecord>& items)
{
    QStringList list;
    for (const ItemRecord& item : items)
        list << (item.category ? QStringLiteral("C:") : QStringLiteral("S:")) + item.record[0];
    return list;
}

// A municipality record for 010101 followed by count plain records "item 1" to "item <count>".
// With the builder's default count of body records plus two, withItems(50) puts the municipality
// at record 2 and its items at 3 to 52.
RecordFileBuilder withItems(int count)
{
    RecordFileBuilder builder;
    builder.municipality(QStringLiteral("010101"));
    for (int i = 1; i <= count; ++i)
        builder.record({QStringLiteral("item %1").arg(i)});
    return builder;
}

// The items that withItems(count) is expected to yield: each one a category, in the same order.
QStringList itemNames(int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << QStringLiteral("C:item %1").arg(i);
    return names;
}

// One lookup. The found field is the expected record number, counting the count record as 0 and
// the title record as 1, so the first body record is 2; it is nullopt when the search must fail.
struct LookupCase {
    const char* name;
    RecordFileBuilder file;
    QString code;
    std::optional<int> found;
    QStringList items; // of the found record
};

TEST_F(RecordFileTest, FindsTheMunicipalityAndReadsItsItems)
{
    // A count of 2 limits the search to the count and title records, so the written municipality
    // is never reached. An item list stops at the next key holding the upper-case "MUNICIPIO" that
    // the builder appends, or at the record count, but not at a mixed-case "Municipio". Keys with
    // a spaced dash come out as sub-items, while "x-y" stays a category. With count "4" only
    // records 0 to 3 exist, so only "a" follows the municipality at 2.
    const LookupCase cases[] = {
        {"a count of 2 has no body", RecordFileBuilder().municipality("010101").count("2"), "010101", std::nullopt, {}},
        {"the first of two matches", RecordFileBuilder().record({"010101 a"}).record({"010101 b"}), "010101", 2,
         {"C:010101 b"}},
        {"the code anywhere in the key", RecordFileBuilder().record({"020202"}).record({"Cod. 010101 (Sucre)"}),
         "010101", 3, {}},
        {"only the key is searched", RecordFileBuilder().record({"x", "010101"}), "010101", std::nullopt, {}},
        {"no record holds the code", RecordFileBuilder().municipality("020202"), "010101", std::nullopt, {}},
        {"an empty code matches nothing", RecordFileBuilder().municipality("020202"), "", std::nullopt, {}},
        {"items end at the next municipality",
         RecordFileBuilder()
             .municipality("010101")
             .record({"CEREALES"})
             .record({"- Maíz"})
             .record({"Papa - blanca"})
             .municipality("020202")
             .record({"OTRO"}),
         "010101", 2, {"C:CEREALES", "S:- Maíz", "S:Papa - blanca"}},
        {"the last record has no items", RecordFileBuilder().municipality("020202").record({"x"}).municipality("010101"),
         "010101", 4, {}},
        {"items end at the record count", RecordFileBuilder().municipality("010101").record({"a"}).record({"b"}).count("4"),
         "010101", 2, {"C:a"}},
        {"a mixed-case Municipio is an item",
         RecordFileBuilder().municipality("010101").record({"Municipio vecino"}).record({"x-y"}), "010101", 2,
         {"C:Municipio vecino", "C:x-y"}},
        {"fifty items give fifty", withItems(50), "010101", 2, itemNames(50)},
        {"a count beyond the file, found before its end",
         RecordFileBuilder().municipality("010101").record({"a"}).municipality("020202").count("100"), "010101", 2,
         {"C:a"}},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordFile file(write(c.file));
        const std::optional<int> found = file.FindMunicipalityRecord(c.code);
        EXPECT_EQ(found, c.found);
        // A new cache per case, so the indexed answer is built from this file alone and must equal
        // the plain search's, including nullopt for the empty code.
        EXPECT_EQ(RecordIndexCache().findMunicipalityRecord(file, c.code), c.found) << "through the index";
        // Items are only read for a found record; for a missing one the expected list stays empty
        // and unused.
        if (found) {
            EXPECT_EQ(itemList(file.ReadItemRecords(*found)), c.items);
        }
    }
}

// Conversion errors are expected while opening, from a count record whose fields are not numbers.
// I/O errors are expected from searches that need records past the end of the file, and from a
// missing file.
TEST_F(RecordFileTest, ReportsUnreadableFilesAndCountsAsTypedErrors)
{
    using Action = std::function<void(const QString& path)>;
    // Only constructs the file, so any error it throws comes from reading the count record.
    const Action open = [](const QString& path) { RecordFile file(path); };
    const Action find = [](const QString& path) { RecordFile(path).FindMunicipalityRecord("010101"); };
    // The same search through a throwaway RecordIndexCache, which must raise the same I/O errors
    // as the plain search.
    const Action findIndexed = [](const QString& path) {
        RecordFile file(path);
        RecordIndexCache().findMunicipalityRecord(file, "010101");
    };
    struct ErrorCase {
        const char* name;
        RecordFileBuilder file;
        Action action;
        bool conversion; // a conversion error; an I/O error otherwise
    };
    // In the search beyond the end, count 5 promises records 2 to 4, but only record 2 is written
    // and it lacks 010101, so the search reads past the end. cutLastRecordTo(100) keeps only 100
    // bytes of the municipality record. With no body, cutLastRecordTo(0) drops the whole title
    // record and leaves only the count record.
    const ErrorCase cases[] = {
        {"a count that is not a number", RecordFileBuilder().count("12a"), open, true},
        {"an empty count", RecordFileBuilder().count(""), open, true},
        {"a second count field that is not a number", RecordFileBuilder().secondCountField("x"), open, true},
        {"a search beyond the end of the file", RecordFileBuilder().municipality("020202").count("5"), find, false},
        {"a short last record", RecordFileBuilder().municipality("010101").cutLastRecordTo(100), find, false},
        {"an empty file", RecordFileBuilder().count("3").cutLastRecordTo(0), find, false},
        {"an indexed search beyond the end", RecordFileBuilder().municipality("020202").count("5"), findIndexed, false},
        {"an indexed search of a short file", RecordFileBuilder().municipality("010101").cutLastRecordTo(100),
         findIndexed, false},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = write(c.file);
        if (c.conversion)
            EXPECT_THROW(c.action(path), RecordFileConversionError);
        else
            EXPECT_THROW(c.action(path), RecordFileIoError);
    }
    EXPECT_THROW(RecordFile(dir_.filePath("missing.verid")), RecordFileIoError);
}

// A record whose field 1 holds all 128 bytes from 0x80 to 0xFF, whose field 2 is empty and whose
// field 3 is Windows-1252 text; each field is decoded from exactly the length its first byte
// gives.
TEST_F(RecordFileTest, ReadsFieldsByTheirLengthInWindows1252)
{
    QByteArray upper;
    for (int byte = 0x80; byte <= 0xFF; ++byte)
        upper += char(byte);
    const QByteArray noise(128, 'n');
    RecordFile file(write(RecordFileBuilder().rawRecord({
        "010101",
        upper.left(128),
        QByteArray(),
        QByteArray("\xc1rea sembrada (ha)"),
    })));
    const Record record = file.read(2);
    // The five bytes with no Windows-1252 character are expected back as the control characters of
    // the same value; the others come back as their Windows-1252 letters and signs.
    const QString expected = QString::fromUtf8(
        "€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ"
        "\u00A0¡¢£¤¥¦§¨©ª«¬\u00AD®¯°±²³´µ¶·¸¹º»¼½¾¿ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖ×ØÙÚÛÜÝÞßàáâãäåæçèéêëìíîïðñòóôõö÷øùúûüýþÿ");
    EXPECT_EQ(record[1], expected);
    EXPECT_EQ(record[2], QString()); // its 128 bytes of noise are not read
    EXPECT_EQ(record[3], QStringLiteral("Área sembrada (ha)"));
    // A field the builder leaves empty reads as a null string.
    EXPECT_EQ(record[19], QString());
}

TEST_F(RecordFileTest, ALengthAbove128ReadsOnlyTheField)
{
    // Built as bytes rather than written, so the length byte can be patched before the file
    // exists.
    QByteArray bytes = fixture::RecordFileBuilder().record({"010101", "x", "second"}).bytes();
    // Offset of field 1's length byte: two whole records (count and title) plus one field into
    // record 2.
    const int field1 = 2 * kRecordSize + kRecordFieldSize;
    // A length of 200 claims more than the 128 'a' bytes placed after it. The expectations show
    // that reading stops at those 128 bytes and that field 2 keeps its own length and text.
    bytes[field1] = char(200);
    bytes.replace(field1 + 1, 128, QByteArray(128, 'a'));
    const QString path = dir_.filePath("long.verid");
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();

    RecordFile file(path);
    const Record record = file.read(2);
    EXPECT_EQ(record[1], QString(128, u'a'));
    EXPECT_EQ(record[2], QStringLiteral("second"));
}

TEST_F(RecordFileTest, TheIndexFindsEverySixDigitRunAndFollowsAChangedFile)
{
    // Record 2's key holds the seven-digit run 0101010, which contains two six-digit codes, 010101
    // and 101010, plus 020202. Record 4 is an ordinary item whose key still holds a code, and
    // 010101 appears again in the municipality at record 5.
    const QString path = write(RecordFileBuilder()
                                   .record({"Cod. 0101010 y 020202"})
                                   .municipality("030303")
                                   .record({"item 040404"})
                                   .municipality("010101"));
    RecordIndexCache indexes;
    {
        RecordFile file(path);
        const RecordIndex index(file);
        // Five distinct codes although 010101 occurs in records 2 and 5; find returns 2, so the
        // first record holding a code is kept.
        EXPECT_EQ(index.size(), 5) << "010101, 101010, 020202, 030303 and 040404";
        for (const auto& [code, record] : std::vector<std::pair<QString, int>>{
                 {"010101", 2}, {"101010", 2}, {"020202", 2}, {"030303", 3}, {"040404", 4}})
            EXPECT_EQ(index.find(code), record) << code.toStdString();
        EXPECT_EQ(index.find("050505"), std::nullopt);
        EXPECT_EQ(indexes.findMunicipalityRecord(file, "030303"), 3);
        EXPECT_EQ(indexes.findMunicipalityRecord(file, "0101"), 2) << "not six digits: the plain search";
    }

    // Rewritten with the same size and times: the index's stale answer is caught by its check.
    const QFileInfo before(path);
    const QDateTime modified = before.lastModified();
    // The same four body records are rewritten, so the size is unchanged, and the old modification
    // time is set back so that size and time alone match the first file. The expected answers come
    // from the new contents: 030303 now at 5, 040404 at 3, and 010101 gone.
    RecordFileBuilder().record({"Cod. 9999999 y 999999"}).municipality("040404").record({"x"}).municipality("030303")
        .writeTo(path);
    ASSERT_EQ(QFileInfo(path).size(), before.size());
    QFile touched(path);
    ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
    ASSERT_TRUE(touched.setFileTime(modified, QFileDevice::FileModificationTime));
    touched.close();
    RecordFile file(path);
    EXPECT_EQ(indexes.findMunicipalityRecord(file, "030303"), 5);
    EXPECT_EQ(indexes.findMunicipalityRecord(file, "040404"), 3);
    EXPECT_EQ(indexes.findMunicipalityRecord(file, "010101"), std::nullopt);
}

} // namespace
