#include "coverage.h"
#include "item_table.h"
#include "record_files.h"

namespace sample_data {

namespace {

// Whole hectares and tonnes, yields and values with two decimals: the table's number formats.
const QStringList titles = {"CULTIVO", "SUPERFICIE (ha)", "REND. (t/ha)", "PROD. (t)",
                            "VALOR (miles de Bs)"};

// A category's (and the municipality's) yield is its production over its area.
const std::vector<ItemTable::Column> columns = {{0}, {2, 0}, {0}, {2}};

} // namespace

RecordFileWriter agriculturalFile(const std::vector<MunicipalityData>& data)
{
    RecordFileWriter file(titles);
    for (const MunicipalityData& d : data) {
        if (!isListed(*d.municipality, RecordFileId::Agricola))
            continue;
        ItemTable table(columns);
        for (const CropGroup& g : d.profile.crops) {
            table.addCategory(g.category);
            for (const CropFigures& c : g.crops)
                table.addItem(c.crop->name, {double(c.areaHa), c.yieldTPerHa, double(c.productionT), c.valueThousandBs});
        }
        if (!table.isEmpty())
            table.writeBlock(file, municipalityKey(*d.municipality), ItemTable::KeyRecord::WithTotals);
    }
    return file;
}

} // namespace sample_data
