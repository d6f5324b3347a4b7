#pragma once

#include "core/records/record_file.h"
#include "core/sheets/sheet_model.h"
#include "core/sheets/table_step.h"

#include <span>

// Tables are written from plans: a list of cells (row, columns, content,
// style) at the top of each table's file, which write() puts into a sheet.
namespace table_layout {

enum class Source { None, Text, Formula, TitleField, Field, MunicipalityTitle };

struct Content {
    Source source = Source::None;
    const char* text = nullptr;    // UTF-8
    const char* fieldId = nullptr; // the record schema's
};

constexpr Content none() { return {}; }
constexpr Content text(const char* utf8) { return {Source::Text, utf8}; }
// One of the program's formulas, "=" included; no other content becomes one.
constexpr Content formula(const char* utf8) { return {Source::Formula, utf8}; }
// A field's title, from the title record, and its value in the record the rows show (the
// municipality's, or an item's), by the field's id in the record schema of the file the sources name.
constexpr Content titleField(const char* id) { return {Source::TitleField, nullptr, id}; }
constexpr Content field(const char* id) { return {Source::Field, nullptr, id}; }
// "Municipio " and the municipality's name.
constexpr Content municipalityTitle() { return {Source::MunicipalityTitle}; }

inline constexpr unsigned kLeft = 1u << int(Edge::Left);
inline constexpr unsigned kTop = 1u << int(Edge::Top);
inline constexpr unsigned kRight = 1u << int(Edge::Right);
inline constexpr unsigned kBottom = 1u << int(Edge::Bottom);
inline constexpr unsigned kBox = kLeft | kTop | kRight | kBottom;

inline constexpr auto kGeneral = HorizontalAlignment::General;
inline constexpr auto kLeftAligned = HorizontalAlignment::Left;
inline constexpr auto kCentred = HorizontalAlignment::Center;
inline constexpr auto kRightAligned = HorizontalAlignment::Right;

struct Cell {
    int row;        // counted from the plan's first row
    int column;
    int lastColumn; // beyond column: merged up to it, the style going to the first cell
    Content content;
    CellStyle style;
};

struct Sources {
    const Record* titles = nullptr;
    const Record* record = nullptr;
    QString municipalityName = {};
    // The record file, in bases/, whose fields the cells note for the schema; none noted without it.
    QString fileName = {};
    bool itemRecord = false;
};


// Writes the plan with its row 0 at firstRow. A fill given here goes to every
// cell of the plan, as category rows have it.
void write(SheetModel& sheet, int firstRow, std::span<const Cell> plan, const Sources& sources, int fill = -1);

// Writes a plan that shows the title record and the municipality record, from the counter's row;
// fileName is the record file's name in the schema, which names the plan's fields.
void writeRecordTable(TableContext& context, std::span<const Cell> plan, const QString& fileName);

void setColumnWidths(SheetModel& sheet, std::span<const int> widthsFromColumn0);

struct RowHeight {
    int row;
    int pixels;
};
void setRowHeights(SheetModel& sheet, std::span<const RowHeight> heights);

// A table of one title record and one municipality record that sizes its sheet.
struct SizedRecordTable {
    std::span<const int> columnWidths;
    std::span<const RowHeight> rowHeights;
    std::span<const Cell> layout;
    int sourceRow; // the plan's last row; the counter is left there
    // The record file in the schema: a writer reads its fields by the schema of its own file,
    // whatever the path it was handed.
    const char* fileName;
};
void writeSizedRecordTable(TableContext& context, const SizedRecordTable& table);

} // namespace table_layout
