#pragma once

#include "core/sheets/sheet_cell.h"

#include <QStringView>
#include <functional>
#include <optional>

// Formula cells: references (B5, $B$5), ranges inside SUM (B5:E5), numbers,
// + - * /, unary signs, parentheses and SUM. That is all the tables need.
namespace sheet_formula {

// Error values, as spreadsheet programs show them.
inline constexpr char kValueError[] = "#VALUE!";
inline constexpr char kDivisionError[] = "#DIV/0!";
inline constexpr char kReferenceError[] = "#REF!";
inline constexpr char kNameError[] = "#NAME?";
inline constexpr char kSyntaxError[] = "#ERROR!";

// Gives the value of a referenced cell; an empty cell gives an Empty value.
using CellLookup = std::function<CellValue(CellRef)>;

// Evaluates formula text without its leading "=". Never throws: a formula that
// cannot be read, or whose operands are not numbers, gives an error value.
// Cells outside `held` are taken as empty, so a range is read only where it meets it.
CellValue evaluate(QStringView formula, const CellLookup& lookup, CellRect held);

// A cell name such as "B5" or "$B$5"; nothing when it names no cell of a sheet.
std::optional<CellRef> parseCellName(QStringView name);

// Number text as the data files and the user write it: an optional sign,
// digits and an optional decimal point, nothing else.
std::optional<double> parseNumber(QStringView text);

} // namespace sheet_formula
