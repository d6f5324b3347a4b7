/*
 * Checks RecordFileWriter's output byte by byte. The writer writes a count record, a titles
 * record, then one record per municipality and item, each 2580 bytes. The tests cover the field
 * layout and zero padding, the 128-byte limit after Windows-1252 encoding, and the inputs the
 * writer refuses.
 */
#include "sample_data/record_reader.h"

#include "record_file_writer.h"

#include <gtest/gtest.h>

#include <stdexcept>

using sample_data::RecordFileWriter;

namespace {

// Slices record index out of the buffer; past the end, mid returns fewer bytes or none.
QByteArray recordAt(const QByteArray& bytes, int index)
{
    return bytes.mid(index * 2580, 2580);
}

} // namespace

TEST(SampleDataRecordWriter, WritesCountTitlesAndBlocksAsFixedRecords)
{
    RecordFileWriter writer({"CULTIVO", "SUPERFICIE (ha)"});
    writer.addMunicipality({"MUNICIPIO 020101 Nuestra Señora de La Paz", "12"});
    writer.addItem({"CEREALES", "7"});
    writer.addItem({"- Maíz en grano", "5"});
    writer.addMunicipality({"MUNICIPIO 020102 Palca"});
    const QByteArray bytes = writer.bytes();

    // Six records: count, titles, two municipalities and two items. That is why field 0 of the
    // count record reads "6"; field 1 reads "2" here.
    ASSERT_EQ(bytes.size(), 6 * 2580);
    EXPECT_EQ(decodeRecord(recordAt(bytes, 0)).mid(0, 2), (QStringList{"6", "2"}));
    EXPECT_EQ(decodeRecord(recordAt(bytes, 1)).mid(0, 3), (QStringList{"CULTIVO", "SUPERFICIE (ha)", ""}));
    EXPECT_EQ(decodeRecord(recordAt(bytes, 4)).at(0), "- Maíz en grano");

    // Field 1 starts at byte 129 with its length; Windows-1252 puts "ñ" in one byte, 0xF1.
    const QByteArray municipality = recordAt(bytes, 2);
    // The key has 41 characters, and "ñ" takes one byte in Windows-1252, so the length byte is 41
    // and the text fills bytes 1..41.
    EXPECT_EQ(static_cast<unsigned char>(municipality[0]), 41);
    EXPECT_EQ(municipality.mid(1, 41), QByteArray("MUNICIPIO 020101 Nuestra Se\xf1ora de La Paz"));
    EXPECT_EQ(static_cast<unsigned char>(municipality[129]), 2);
    EXPECT_EQ(municipality.mid(130, 2), QByteArray("12"));
    // Unused bytes are zero, so equal data always gives equal files.
    EXPECT_EQ(municipality.mid(132, 127), QByteArray(127, '\0'));
    // The 18 unused fields after the first two are all zero.
    EXPECT_EQ(municipality.right(2580 - 2 * 129), QByteArray(2580 - 2 * 129, '\0'));
}

TEST(SampleDataRecordWriter, AcceptsAFieldOfExactly128Bytes)
{
    RecordFileWriter writer({});
    // 127 ASCII bytes plus "é" as the single byte 0xE9 make exactly 128, the largest allowed
    // length; the last byte sits at offset 128.
    writer.addMunicipality({QString(127, 'x') + "é"});
    const QByteArray record = recordAt(writer.bytes(), 2);
    EXPECT_EQ(static_cast<unsigned char>(record[0]), 128);
    EXPECT_EQ(static_cast<unsigned char>(record[128]), 0xE9);
}

TEST(SampleDataRecordWriter, RefusesWhatTheFormatCannotHold)
{
    const struct {
        const char* what;
        QStringList fields;
    } cases[] = {
        {"129 bytes", {QString(129, 'x')}},
        {"129 bytes once encoded", {QString(128, 'x') + "ñ"}},
        {"21 fields", QStringList(21, "1")},
        {"a character outside Windows-1252", {"Cochabamba \u2192 Sacaba"}},
    };
    for (const auto& c : cases) {
        RecordFileWriter writer({});
        // Any exception type counts for these four inputs.
        EXPECT_ANY_THROW(writer.addMunicipality(c.fields)) << c.what;
    }
    RecordFileWriter writer({});
    // Only this case pins std::logic_error.
    EXPECT_THROW(writer.addItem({"- Papa"}), std::logic_error) << "an item before any municipality";
}
