/*
 * Reads every .verid record file of the sample data with the tests' own reader, then checks its
 * layout and its contents. Records from index 2 on are grouped into blocks: each block opens with
 * a record whose first field holds a six-digit code known to the municipality shapefile, and the
 * records after it become its items. The shapefile codes and the blocks of every file are built
 * once into function-local statics shared by all tests, so the first caller pays for GDAL and the
 * file reads. A parameterized suite applies one FileRule per file, and two plain tests check sums
 * and which municipalities each file leaves out.
 */
#include "sample_data/record_reader.h"

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// What each field of a municipality or item record must look like, from field 1 on:
// 'i' a whole number (the sheet's format 3 or a plain count), 'd' two decimals (format 4),
// 't' a non-empty text, 'r' a risk level.
struct FileRule {
    // Base name of the file under bases/; it also names the test instance and the key in
    // allBlocks.
    const char* name;
    // When true, a block may hold item rows and its key must say MUNICIPIO. When false, any row
    // after a municipality record fails.
    bool items;
    // One kind letter per field, starting at field 1. An empty string checks no field; at most 19
    // letters fit the 20 decoded fields.
    const char* municipalityFields;
    const char* itemFields;
};

// Lets gtest print a rule by its name in failure messages instead of dumping its bytes.
void PrintTo(const FileRule& rule, std::ostream* out)
{
    *out << rule.name;
}

const FileRule files[] = {
    {"agricola", true, "idid", "idid"},
    {"ganado", false, "iiiiiiii", ""},
    {"carne", true, "", "iddd"},
    {"leche", true, "", "iid"},
    {"huevo", true, "", "idi"},
    {"cuero", true, "", "idi"},
    {"fibra", true, "", "idii"},
    {"ejecucion", false, "dddddddddd", ""},
    {"eventos", false, "iiiiii", ""},
    {"emergencia", false, "tttttiit", ""},
    {"indicadoresriesgo", false, "dddddddddddddddiidr", ""},
    {"alcaldes", false, "ttttt", ""},
};

// Any letter other than the four kinds falls through to false, so a mistyped rule fails every
// field it covers. For example, 'd' accepts "12.50" but rejects "12.5" and "-3.00", and 'i'
// rejects signs and blanks.
bool matches(char kind, const QString& text)
{
    static const QRegularExpression whole("^\\d+$");
    static const QRegularExpression decimals("^\\d+\\.\\d\\d$");
    switch (kind) {
    case 'i': return whole.match(text).hasMatch();
    case 'd': return decimals.match(text).hasMatch();
    case 't': return !text.trimmed().isEmpty();
    case 'r': return text == "Alto" || text == "Medio" || text == "Bajo";
    }
    return false;
}

// One municipality record (the key) with its code, plus the item records that follow it up to the
// next recognized code.
struct Block {
    QString code;
    QStringList key;
    std::vector<QStringList> items;
};

// An empty set stands for "not loaded yet". If the shapefile cannot be opened the set stays empty,
// and every later call tries again. Rows whose DEPARTAM_1 is LAGO or SALAR are skipped, so only
// municipality codes remain.
QSet<QString>& knownCodes()
{
    static QSet<QString> codes;
    if (codes.isEmpty()) {
        GDALAllRegister();
        std::unique_ptr<GDALDataset> ds(GDALDataset::Open(sampleDir("bases/municipios.shp").toUtf8(), GDAL_OF_VECTOR));
        // A failed open leaves the set empty; codeIn then recognizes nothing and every file yields
        // no blocks.
        if (ds)
            for (const auto& f : *ds->GetLayer(0))
                if (QString(f->GetFieldAsString("DEPARTAM_1")) != "LAGO" && QString(f->GetFieldAsString("DEPARTAM_1")) != "SALAR")
                    codes.insert(f->GetFieldAsString("CODSECCION"));
    }
    return codes;
}

QString codeIn(const QString& key)
{
    // The lookarounds stop the six digits from being part of a longer number: "MUNICIPIO 020101
    // Palca" gives 020101, while "0201011" gives nothing. Only the first such run is tried, and it
    // must be a code the shapefile knows.
    static const QRegularExpression code("(?<!\\d)(\\d{6})(?!\\d)");
    const auto m = code.match(key);
    return m.hasMatch() && knownCodes().contains(m.captured(1)) ? m.captured(1) : QString();
}

std::vector<Block> blocksOf(const RecordFileContent& content)
{
    std::vector<Block> blocks;
    // Records 0 and 1 are the count record and the titles, so grouping starts at 2. Records before
    // the first recognized code belong to no block and are dropped.
    for (size_t r = 2; r < content.records.size(); ++r) {
        const QStringList& record = content.records[r];
        const QString code = codeIn(record[0]);
        if (!code.isEmpty())
            blocks.push_back({code, record, {}});
        else if (!blocks.empty())
            blocks.back().items.push_back(record);
    }
    return blocks;
}

std::map<QString, std::vector<Block>>& allBlocks()
{
    // Filled for every file on the first call and keyed by rule name; later calls return the same
    // map.
    static std::map<QString, std::vector<Block>> blocks;
    if (blocks.empty())
        for (const FileRule& f : files)
            blocks[f.name] = blocksOf(readRecordFile(sampleDir(QString("bases/") + f.name + ".verid")));
    return blocks;
}

QSet<QString> codesIn(const char* file)
{
    QSet<QString> codes;
    // operator[] inserts an empty entry for a name missing from the map, which yields an empty
    // set.
    for (const Block& b : allBlocks()[file])
        codes.insert(b.code);
    return codes;
}

class SampleDataRecordFiles : public ::testing::TestWithParam<FileRule> {};

TEST_P(SampleDataRecordFiles, AreWholeRecordsWithAMatchingCount)
{
    // Reads the file directly rather than through allBlocks, because these checks need the byte
    // size and the raw fields of record 0.
    const RecordFileContent content = readRecordFile(sampleDir(QString("bases/") + GetParam().name + ".verid"));
    ASSERT_GT(content.size, 0);
    // The size must be a whole number of 2580-byte records, and field 0 of record 0 must give
    // their count. For example, 15480 bytes holds 6 records and needs "6".
    EXPECT_EQ(content.size % 2580, 0);
    bool ok = false;
    EXPECT_EQ(content.countField.toLongLong(&ok), content.size / 2580);
    EXPECT_TRUE(ok);
    // Field 1 is only required to parse as an integer; its value is not compared.
    content.secondField.toLongLong(&ok);
    EXPECT_TRUE(ok) << "field 1 of the count record must be an integer";
    EXPECT_TRUE(content.lengthsInRange);
}

TEST_P(SampleDataRecordFiles, KeysAndValuesHaveTheShapeTheTablesRead)
{
    const FileRule& rule = GetParam();
    const RecordFileContent content = readRecordFile(sampleDir(QString("bases/") + rule.name + ".verid"));
    // At least the count record, the titles and one data record.
    ASSERT_GE(content.records.size(), 3u);
    const QStringList& titles = content.records[1];
    // Titles are required for as many columns as the longer of the two field strings, so agricola
    // checks titles 1 to 4 and indicadoresriesgo checks titles 1 to 19.
    const int columns = std::max<int>(strlen(rule.municipalityFields), strlen(rule.itemFields));
    for (int k = 1; k <= columns; ++k)
        EXPECT_FALSE(titles[k].isEmpty()) << "title " << k;
    if (rule.items) {
        EXPECT_FALSE(titles[0].isEmpty()) << "the item column's title";
    }

    QSet<QString> seen;
    for (const Block& block : allBlocks()[rule.name]) {
        SCOPED_TRACE(block.key[0].toStdString());
        // A code appearing twice means two blocks in one file for the same municipality.
        EXPECT_FALSE(seen.contains(block.code)) << "two blocks for one municipality";
        seen.insert(block.code);
        if (rule.items) {
            EXPECT_TRUE(block.key[0].contains("MUNICIPIO"));
        } else {
            EXPECT_TRUE(block.items.empty()) << "records after a municipality record";
        }
        // Letter k of the rule checks field k+1, since field 0 holds the key text.
        for (int k = 0; rule.municipalityFields[k]; ++k)
            EXPECT_TRUE(matches(rule.municipalityFields[k], block.key[k + 1])) << "field " << k + 1 << ": "
                                                                                << block.key[k + 1].toStdString();
        for (size_t i = 0; i < block.items.size(); ++i) {
            const QStringList& item = block.items[i];
            EXPECT_FALSE(item[0].contains("MUNICIPIO")) << item[0].toStdString();
            // Rows containing "- " are sub-rows, so the first item of a block must be a category
            // row.
            if (i == 0) {
                EXPECT_FALSE(item[0].contains("- ")) << "a block opens with a category row";
            }
            for (int k = 0; rule.itemFields[k]; ++k)
                EXPECT_TRUE(matches(rule.itemFields[k], item[k + 1]))
                    << item[0].toStdString() << " field " << k + 1 << ": " << item[k + 1].toStdString();
        }
    }
    // More than 150 distinct municipalities must have a block in every file.
    EXPECT_GT(seen.size(), 150) << "the file should cover most municipalities";
}

// Each instance is named by its file, e.g.
// EachFile/SampleDataRecordFiles.AreWholeRecordsWithAMatchingCount/agricola.
INSTANTIATE_TEST_SUITE_P(EachFile, SampleDataRecordFiles, ::testing::ValuesIn(files),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SampleDataRecordContents, TotalsAddUp)
{
    // Fields 1 and 3 of an agricola key must equal the sums of the same fields over the category
    // rows. Rows containing "- " are skipped, so only category rows add up.
    for (const Block& block : allBlocks()["agricola"]) {
        long long area = 0, production = 0;
        for (const QStringList& item : block.items) {
            if (item[0].contains("- "))
                continue;
            area += item[1].toLongLong();
            production += item[3].toLongLong();
        }
        EXPECT_EQ(block.key[1].toLongLong(), area) << block.code.toStdString();
        EXPECT_EQ(block.key[3].toLongLong(), production) << block.code.toStdString();
    }
    for (const Block& block : allBlocks()["ejecucion"]) {
        // Two-decimal texts become whole cents by rounding, so the sums compare exactly. For
        // example, "10.10" minus "3.05" gives 1010 - 305 = 705, so field 3 must read "7.05".
        auto cents = [&](int field) { return qRound64(block.key[field].toDouble() * 100); };
        EXPECT_EQ(cents(1) - cents(2), cents(3)) << block.code.toStdString();
        EXPECT_EQ(cents(6) + cents(7) + cents(8) + cents(9), cents(10)) << block.code.toStdString();
    }
    // Fields 1 to 5 of an eventos key must sum to field 6.
    for (const Block& block : allBlocks()["eventos"]) {
        int sum = 0;
        for (int k = 1; k <= 5; ++k)
            sum += block.key[k].toInt();
        EXPECT_EQ(block.key[6].toInt(), sum) << block.code.toStdString();
    }
}

TEST(SampleDataRecordContents, LeaveOutMunicipalitiesSoThatEveryTabStateCanBeSeen)
{
    // A block longer than 45 items exists somewhere, so a long table can be seen whole.
    size_t longest = 0;
    for (const Block& b : allBlocks()["agricola"])
        longest = std::max(longest, b.items.size());
    EXPECT_GT(longest, 45u);

    // Removing every file's codes from all known codes leaves the municipalities that appear in no
    // file.
    QSet<QString> inNoFile = knownCodes();
    for (const FileRule& f : files)
        inNoFile -= codesIn(f.name);
    EXPECT_FALSE(inNoFile.isEmpty()) << "a municipality with every data tab hidden";

    // The head count opens the livestock tab with its title row; a production table without it
    // would make a tab without one.
    for (const char* production : {"carne", "leche", "huevo", "cuero", "fibra"}) {
        // Any code with a production block but no ganado block is listed in the failure message.
        const QStringList withoutHerds = (codesIn(production) - codesIn("ganado")).values();
        EXPECT_TRUE(withoutHerds.isEmpty()) << production << " without a head count: " << withoutHerds.join(' ').toStdString();
    }
    // The test needs municipalities that appear in both emergencia and indicadoresriesgo but not
    // in eventos.
    const QSet<QString> decreesWithoutEvents = (codesIn("emergencia") & codesIn("indicadoresriesgo")) - codesIn("eventos");
    EXPECT_FALSE(decreesWithoutEvents.isEmpty()) << "a risk sheet without its events table";
    // Every file must miss at least one known code.
    for (const FileRule& f : files)
        EXPECT_LT(codesIn(f.name).size(), knownCodes().size()) << f.name << " leaves nobody out";
}

} // namespace
