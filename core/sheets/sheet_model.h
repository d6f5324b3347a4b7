#pragma once

#include "core/sheets/sheet_cell.h"
#include "core/text/number_text.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QMap>
#include <QSize>
#include <QSet>
#include <QString>
#include <optional>
#include <utility>

enum class HorizontalAlignment { General, Left, Center, Right };

enum class Edge { Left = 0, Top = 1, Right = 2, Bottom = 3 };

// The columns a cell's text is drawn over: its own (a merged range counts as one
// cell) and the empty cells beside it that it flows into, as a spreadsheet draws
// it. Clipped: the text is wider than all of them.
struct TextSpan {
    int left = 0;
    int right = 0;
    bool clipped = false;
    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

// The spreadsheet's built-in number formats, by their numbers in the file format.
enum class NumberFormat { General = 0, WholeNumber = 3, TwoDecimals = 4 }; // "#,##0", "#,##0.00"

// How a cell looks. Defaults are the sheet's: regular weight, default size and
// colour, no fill, general alignment and format, no word break, no edges.
struct CellStyle {
    bool bold = false;
    int fontSize = 0;    // points; 0 is the sheet's default size
    int fontColour = -1; // palette index; -1 is the default (black)
    int fill = -1;       // palette index; -1 is no fill
    HorizontalAlignment alignment = HorizontalAlignment::General;
    NumberFormat numberFormat = NumberFormat::General;
    bool wordBreak = false;
    unsigned edges = 0; // one bit per Edge, thin lines

    bool hasEdge(Edge edge) const { return edges & (1u << int(edge)); }
    friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

// The cells of one sheet and the operations the tables write them with. No
// widgets here: tables are written headless, and a SheetGrid shows the model.
class SheetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kDefaultColumnWidth = 150;
    static constexpr int kDefaultRowHeight = 20;
    static constexpr int kDefaultFontSize = 11;
    static constexpr char kDefaultFontFamily[] = "Calibri";
    static constexpr int kTextMargin = 3; // pixels between a cell's text and its sides

    explicit SheetModel(QObject* parent = nullptr);

    // Every cell emptied and back to the default style, merges undone.
    // Column widths and row heights stay as they are, but those grown by fitRowHeight and
    // fitColumnWidth go back to what they were: the next municipality's texts may need less.
    void clearAll();

    // Number text shows as a number in the cell's format, any other text as it is, whatever
    // its first character: data is never evaluated.
    void setText(CellRef cell, const QString& text);
    // One of the program's own formulas, "=" included; the only way a cell becomes one.
    void setFormula(CellRef cell, const QString& formula);
    void setBold(CellRef cell);
    void setFontSize(CellRef cell, int points);
    void setFontColour(CellRef cell, int paletteIndex);
    void setFill(CellRef cell, int paletteIndex);
    void setAlignment(CellRef cell, HorizontalAlignment alignment);
    void setNumberFormat(CellRef cell, NumberFormat format);
    void setWordBreak(CellRef cell);
    void setEdge(CellRef cell, Edge edge);
    // One cell showing the top-left cell's text and style; merges it overlaps are undone.
    void merge(CellRect rect);
    void setColumnWidth(int column, int pixels);
    void setRowHeight(int row, int pixels);
    // At least this wide or high, to show a text whole; undone by clearAll.
    void fitColumnWidth(int column, int pixels);
    void fitRowHeight(int row, int pixels);
    // The rows and columns from the top-left corner that stay in sight while the rest scrolls:
    // a tab's title and headings, and the names its rows start with. 0 for none.
    void setFrozen(int rows, int columns);
    int frozenRows() const { return frozenRows_; }
    int frozenColumns() const { return frozenColumns_; }
    void recalculate();

    // The rectangle as plain text: TAB between cells, CR LF after every row.
    QString copyText(CellRect rect) const;
    // The rectangle as an HTML table carrying the cells' styles and merges.
    QString copyHtml(CellRect rect) const;

    QString text(CellRef cell) const;
    bool isFormula(CellRef cell) const;
    CellStyle style(CellRef cell) const;
    CellValue value(CellRef cell) const;
    QString displayText(CellRef cell) const;
    HorizontalAlignment shownAlignment(CellRef cell) const; // general resolved: numbers right, the rest left
    QList<CellRect> merges() const { return merges_; }
    std::optional<CellRect> mergeAt(CellRef cell) const;
    // Where the text of a cell (a merge's first cell) goes when it is textWidth pixels wide.
    // Texts flow into empty neighbours: left-aligned ones to the right, right-aligned ones to
    // the left, centred ones both ways (the other way only, where one runs out); numbers and
    // word-break cells stay in their cell.
    TextSpan textSpan(CellRef cell, int textWidth) const;
    int columnWidth(int column) const { return columnWidths_.value(column, kDefaultColumnWidth); }
    int rowHeight(int row) const { return rowHeights_.value(row, kDefaultRowHeight); }
    QMap<int, int> setColumnWidths() const { return columnWidths_; }
    QMap<int, int> setRowHeights() const { return rowHeights_; }
    QList<CellRef> usedCells() const; // cells with text or a style, by row, then column
    int lastUsedRow() const;          // 0 for a sheet without such cells
    int lastUsedColumn() const;       // of cells with text or a style and of merges; -1 for none

    // Which record file wrote which rows, so a cell can be traced to its table; emptied with the cells.
    struct NotedTable {
        QString fileName;
        int firstRow;
        int lastRow;
    };
    void noteTable(const QString& fileName, int firstRow, int lastRow);
    QList<NotedTable> notedTables() const { return tables_; }
    // The record file that wrote the row; empty when no noted table holds it.
    QString tableFileAt(int row) const;
    // The rows the file's table took, first and last; nothing when it wrote none here.
    std::optional<std::pair<int, int>> tableRows(const QString& fileName) const;

    // The record field a cell shows (its id in the record schema) and, for an item record's
    // field, the item record's first field; noted by the tables, emptied with the cells.
    struct DataField {
        QString field;
        QString item;
    };
    void noteDataField(CellRef cell, const DataField& field) { dataFields_.insert(cell, field); }
    std::optional<DataField> dataFieldAt(CellRef cell) const;
    // The cells with a noted field, by row then column.
    QList<CellRef> dataFieldCells() const;

    // Numbers are shown in this locale; the program's by default.
    void setLocale(const QLocale& locale);
    QLocale locale() const { return locale_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    void mergesChanged();
    void columnWidthSet(int column, int pixels);
    void rowHeightSet(int row, int pixels);
    void frozenChanged();

private:
    struct Cell {
        QString text;
        CellStyle style;
    };

    Cell& cellAt(CellRef cell);
    template <class Change>
    void changeStyle(CellRef cell, Change change);
    void cellChanged(CellRef cell);
    void write(CellRef cell, const QString& text, bool formula);
    bool holdsNothing(int column, int top, int bottom) const;
    void growTo(int row); // the sheet gets rows up to this one
    CellValue evaluateFormulaCell(CellRef cell) const;
    static void check(CellRef cell);

    QHash<CellRef, Cell> cells_;
    int rows_ = 0; // the rows in use: up to the last one with a cell, merge or set height
    int frozenRows_ = 0;
    int frozenColumns_ = 0;
    QMap<int, std::optional<int>> widthsBeforeFit_;
    QMap<int, std::optional<int>> heightsBeforeFit_;
    QList<CellRect> merges_;
    QList<NotedTable> tables_;
    QHash<CellRef, DataField> dataFields_;
    QMap<int, int> columnWidths_;
    QMap<int, int> rowHeights_;
    QLocale locale_ = programLocale();
    QSet<CellRef> formulaCells_;
    mutable QHash<CellRef, CellValue> formulaValues_;
    mutable QList<CellRef> evaluating_;
};

// The size of a rectangle of cells in sheet pixels.
QSize sheetPixelSize(const SheetModel& sheet, CellRect cells);

