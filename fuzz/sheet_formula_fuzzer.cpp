// Arbitrary text as sheet cells: number parsing, cell names, and formulas evaluated on their own
// and inside a sheet whose cells refer to one another (chains, cycles, ranges, errors).
#include "core/sheets/sheet_formula.h"
#include "core/sheets/sheet_model.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace {

// Lines of the input fill a block this many columns wide, row by row, from A1.
const int kBlockColumns = 4;
const int kMaxLines = 64;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    (void)sheet_formula::parseNumber(text);
    (void)sheet_formula::parseCellName(text);

    SheetModel sheet;
    sheet.setLocale(QLocale(QLocale::Spanish, QLocale::Bolivia));
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size() && i < kMaxLines; ++i) {
        const CellRef cell{i % kBlockColumns, i / kBlockColumns};
        if (lines[i].startsWith(u'='))
            sheet.setFormula(cell, lines[i]);
        else
            sheet.setText(cell, lines[i]);
        sheet.setNumberFormat(cell, (i % 3 == 0) ? NumberFormat::General : (i % 3 == 1) ? NumberFormat::WholeNumber : NumberFormat::TwoDecimals);
    }
    sheet.recalculate();
    for (const CellRef& cell : sheet.usedCells()) {
        (void)sheet.displayText(cell);
        (void)sheet.shownAlignment(cell);
    }
    (void)sheet.copyText({0, 0, kBlockColumns - 1, kMaxLines / kBlockColumns});

    // The whole text as one formula, reading the sheet above.
    (void)sheet_formula::evaluate(text, [&sheet](CellRef cell) { return sheet.value(cell); },
                                  {0, 0, kBlockColumns - 1, kMaxLines / kBlockColumns});
    return 0;
}
