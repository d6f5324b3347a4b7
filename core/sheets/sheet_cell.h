#pragma once

#include <QHashFunctions>
#include <QString>

// A cell of a sheet, by column and row, both from 0. In formulas column 0 is
// "A" and row 0 is "1".
struct CellRef {
    int column = 0;
    int row = 0;
    friend bool operator==(const CellRef&, const CellRef&) = default;
};

inline size_t qHash(const CellRef& cell, size_t seed = 0)
{
    return qHashMulti(seed, cell.column, cell.row);
}

// A rectangle of cells, corners included.
struct CellRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool contains(const CellRef& cell) const
    {
        return cell.column >= left && cell.column <= right && cell.row >= top && cell.row <= bottom;
    }
    bool intersects(const CellRect& other) const
    {
        return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
    }
    friend bool operator==(const CellRect&, const CellRect&) = default;
};

// What a cell holds once its text is read: nothing, a number, text, or the
// error value a formula gave.
struct CellValue {
    enum class Kind { Empty, Number, Text, Error };
    Kind kind = Kind::Empty;
    double number = 0;
    QString text; // the text, or the error value such as "#VALUE!"

    static CellValue ofNumber(double value) { return {Kind::Number, value, {}}; }
    static CellValue ofText(const QString& value) { return {Kind::Text, 0, value}; }
    static CellValue ofError(const QString& value) { return {Kind::Error, 0, value}; }
    bool isError() const { return kind == Kind::Error; }
};

// The extent of every sheet: its columns, the rows it has at least, and the most
// rows it grows to as cells are written (the workbook format's limit).
inline constexpr int kSheetColumnCount = 26;
inline constexpr int kSheetRowCount = 1000;
inline constexpr int kSheetRowLimit = 1048576;
