// Indicators read straight from record files written by the tests: fields by their place in the
// schema, a missing field named, items listed twice or not at all.
#include "core/indicators/indicator_set.h"
#include "core/indicators/record_file_source.h"
#include "core/records/record_schema.h"
#include "core/report/municipality_summary.h"
#include "tests/map/shapefile_fixture.h"
#include "tests/sheets/record_fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QThread>

namespace {

using Values = std::vector<std::optional<double>>;

// The mini map's municipalities 020101, 050101, 050102 and 080201, with the record files a test writes.
class RecordFileIndicators : public ::testing::Test {
protected:
    // The map goes into bases, and the municipality list is read from the folder before the source
    // is added. Each test then writes its own record files into bases before it asks for values.
    void SetUp() override
    {
        ASSERT_TRUE(QDir(folder_.path()).mkpath("bases"));
        fixture::writeMiniBolivia(folder_.filePath("bases"));
        municipalities_ = readMunicipalityDirectory(folder_.path());
        indicators_.addSource(std::make_unique<RecordFileSource>(folder_.path()));
    }

    QString basesFile(const char* name) const { return folder_.filePath(QStringLiteral("bases/") + name); }

    // Values come in municipalities_ order: 020101, 050101, 050102, 080201. An unknown id records
    // a failure but returns an empty list, so the test goes on.
    Values values(const char* id)
    {
        const std::optional<Indicator> indicator = indicators_.find(QString::fromLatin1(id));
        if (!indicator)
            ADD_FAILURE() << "no indicator " << id;
        return indicator ? indicators_.values(*indicator, municipalities_) : Values();
    }

    QTemporaryDir folder_;
    QList<MunicipalityEntry> municipalities_;
    IndicatorSet indicators_;
};

// These titles follow the layout of the agricultural file: crop, area, yield, production, value.
const QStringList kAgriculturalTitles = {"CULTIVO", "SUPERFICIE (ha)", "REND. (t/ha)", "PROD. (t)", "VALOR (miles de Bs)"};

TEST_F(RecordFileIndicators, ReadEachFieldByItsPlaceWhateverTheTitleRecordCallsIt)
{
    // The title record renames every field, for example "Vacunos" and "Gallinas". 050101 has "s/d"
    // in the second field, and 050102 leaves all but the first field empty.
    fixture::RecordFileBuilder()
        .titles({"CLAVE", "Vacunos", "Ovejas", "Cerdos", "Cabras", "Llamas", "Alpacas", "Caballos", "Gallinas"})
        .municipality("020101", {"10", "20", "30", "40", "5", "6", "7", "8"})
        .municipality("050101", {"1", "s/d", "1", "1", "1", "1", "1", "1"})
        .municipality("050102", {"5", "", "", "", "", "", "", ""})
        .writeTo(basesFile("ganado.verid"));
    fixture::RecordFileBuilder()
        .titles({"PRODUCTO", "HECTÁREAS", "t/ha", "TONELADAS", "MILES DE Bs"})
        .municipality("080201", {"12.5", "2", "25", "300"})
        .writeTo(basesFile("agricola.verid"));

    // 080201 has no record in the file, so it has no value.
    EXPECT_EQ(values("cabezas_bovinos"), (Values{10.0, 1.0, 5.0, std::nullopt})) << "\"Bovinos\" renamed \"Vacunos\"";
    EXPECT_EQ(values("cabezas_aves"), (Values{8.0, 1.0, std::nullopt, std::nullopt})) << "an empty field is no value";
    // 020101: 10+20+30+40+5+6+7+8 = 126. The "s/d" in 050101 leaves no total. 050102 is 5 plus
    // seven empty fields counted as 0, which gives 5.
    EXPECT_EQ(values("cabezas_ganado"), (Values{126.0, std::nullopt, 5.0, std::nullopt}))
        << "the total counts an empty field as 0, and has no value beside \"s/d\", as the tab's formula";
    // The value is the fourth field of 080201's record. The other municipalities have no record in
    // this file.
    EXPECT_EQ(values("valor_agricola"), (Values{std::nullopt, std::nullopt, std::nullopt, 300.0}));
}

TEST_F(RecordFileIndicators, AFileWithoutAFieldSaysWhichFieldOfWhichFile)
{
    fixture::RecordFileBuilder()
        .titles({"CLAVE", "Bovinos", "Ovinos", "Porcinos", "Caprinos"})
        .municipality("020101", {"10", "20", "30", "40"})
        .writeTo(basesFile("ganado.verid"));

    // The goats' field is the fourth one, so it is still read from this four-field file.
    EXPECT_EQ(values("cabezas_caprinos"), (Values{40.0, std::nullopt, std::nullopt, std::nullopt}));
    // The llamas' field lies beyond the four written. The herd total needs it as well, so both ids
    // must throw MissingFieldError, naming the file's path and the field in «».
    for (const char* id : {"cabezas_llamas", "cabezas_ganado"}) {
        try {
            values(id);
            ADD_FAILURE() << id << " read from a file without the llamas' field";
        } catch (const MissingFieldError& error) {
            const QString message = QString::fromUtf8(error.what());
            EXPECT_TRUE(message.contains("bases/ganado.verid") && message.contains(QString::fromUtf8("«llamas»")))
                << id << ": " << error.what();
        }
    }

    // The fact sheet tells it in place of the figure.
    const QList<SummaryFigure> figures = summarizeMunicipality(indicators_, "020101");
    const auto headCount = std::find_if(figures.begin(), figures.end(),
                                        [](const SummaryFigure& f) { return f.indicator.id == "cabezas_ganado"; });
    ASSERT_NE(headCount, figures.end());
    EXPECT_TRUE(figureText(QLocale(QLocale::Spanish), *headCount).contains("ganado.verid"));
}

// Sucre-like 020101 grows potatoes in two records and oca; 050101 only maize; 050102 and 080201
// have no block.
TEST_F(RecordFileIndicators, ACropNotGrownIsZeroNoBlockIsNoValueAndARepeatedCropCountsOnceSummed)
{
    // 020101's block lists potatoes twice, with different spacing, and oca under a group header.
    // 050101's block lists only maize. Any extra record is appended to 050101's block.
    const auto writeCrops = [&](const QStringList& extraCrop) {
        fixture::RecordFileBuilder builder;
        builder.titles(kAgriculturalTitles)
            .municipality("020101", {"300", "1", "1", "1"})
            .record({"TUBÉRCULOS", "250", "1", "1", "1"})
            .record({"- Papa", "100", "1", "1", "1"})
            .record({"-  Papa ", "50", "1", "1", "1"})
            .record({"- Oca", "100", "1", "1", "1"})
            .municipality("050101", {"40", "1", "1", "1"})
            .record({"CEREALES", "40", "1", "1", "1"})
            .record({"- Maíz", "40", "1", "1", "1"});
        if (!extraCrop.isEmpty())
            builder.record(extraCrop);
        builder.writeTo(basesFile("agricola.verid"));
    };
    writeCrops({});
    fixture::RecordFileBuilder()
        .titles({"ESPECIE", "Cabezas faenadas", "Peso vivo (kg)", "Carne (t)", "Precio"})
        .municipality("020101")
        .record({"BOVINOS", "10", "300", "1.5", "30"})
        .record({"BOVINOS", "2", "300", "0.25", "30"})
        .municipality("050101")
        .record({"OVINOS", "10", "30", "0.1", "20"})
        .writeTo(basesFile("carne.verid"));

    // "- Papa" and "-  Papa " count as one crop: 100 + 50 = 150. 050101 has a block without
    // potatoes, so it gets 0. The two municipalities without a block get no value.
    EXPECT_EQ(values("superficie_cultivo:papa"), (Values{150.0, 0.0, std::nullopt, std::nullopt}));
    EXPECT_EQ(values("superficie_cultivo:maiz"), (Values{0.0, 40.0, std::nullopt, std::nullopt}));
    // 020101's two BOVINOS records are summed: 1.5 + 0.25 = 1.75. 050101's block has no BOVINOS
    // record, so it gets 0.
    EXPECT_EQ(values("carne_bovinos"), (Values{1.75, 0.0, std::nullopt, std::nullopt}));
    EXPECT_EQ(values("carne_ovinos"), (Values{0.0, 0.1, std::nullopt, std::nullopt}));

    const Indicator* crops = catalogueEntry("superficie_cultivo");
    ASSERT_TRUE(crops);
    // The group header TUBÉRCULOS is not an item, and the repeated potato row shows once with its
    // summed area.
    EXPECT_EQ(indicators_.itemValues(*crops, "020101"), (QList<ItemValue>{{"Papa", 150}, {"Oca", 100}}));
    // A municipality without a block lists no items.
    EXPECT_EQ(indicators_.itemValues(*crops, "050102"), QList<ItemValue>());

    QStringList cropIds;
    for (const Indicator& indicator : indicators_.indicators())
        if (indicator.id.startsWith("superficie_cultivo:"))
            cropIds << indicator.id;
    // Ids are lower case, without the accent of "Maíz", and come in sorted order.
    EXPECT_EQ(cropIds, QStringList({"superficie_cultivo:maiz", "superficie_cultivo:oca", "superficie_cultivo:papa"}));

    // A crop new in the file is listed once the file changed.
    QThread::msleep(30);
    writeCrops({"- Quinua", "5", "1", "1", "1"});
    EXPECT_TRUE(indicators_.find("superficie_cultivo:quinua"));
    // The quinoa record falls in 050101's block, so 020101 gets 0 and the municipalities without a
    // block keep no value.
    EXPECT_EQ(values("superficie_cultivo:quinua"), (Values{0.0, 5.0, std::nullopt, std::nullopt}));
}

} // namespace
