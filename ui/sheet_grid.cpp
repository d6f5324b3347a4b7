#include "ui/sheet_grid.h"

#include "core/report/sheet_painter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QScrollBar>

SheetGrid::SheetGrid(QWidget* parent) : SheetView(new SheetModel, parent)
{
    sheet().setParent(this);
    frozenColumns_ = addFrozenView();
    frozenRows_ = addFrozenView();
    frozenCorner_ = addFrozenView();

    // The frozen parts scroll with the grid along their free direction, and never along the other.
    const auto follow = [](QScrollBar* one, QScrollBar* other) {
        connect(one, &QScrollBar::valueChanged, other, &QScrollBar::setValue);
        connect(other, &QScrollBar::valueChanged, one, &QScrollBar::setValue);
    };
    follow(verticalScrollBar(), frozenColumns_->verticalScrollBar());
    follow(horizontalScrollBar(), frozenRows_->horizontalScrollBar());
    for (QScrollBar* pinned : {frozenRows_->verticalScrollBar(), frozenColumns_->horizontalScrollBar(),
                               frozenCorner_->verticalScrollBar(), frozenCorner_->horizontalScrollBar()})
        connect(pinned, &QScrollBar::valueChanged, pinned, [pinned] { pinned->setValue(pinned->minimum()); });
    connect(&sheet(), &SheetModel::frozenChanged, this, &SheetGrid::layOutFrozenViews);
    connect(&sheet(), &SheetModel::rowHeightSet, this, &SheetGrid::layOutFrozenViews);
    connect(&sheet(), &SheetModel::columnWidthSet, this, &SheetGrid::layOutFrozenViews);
    connect(&sheet(), &SheetModel::modelReset, this, [this] {
        layOutFrozenViews();
        // An emptied sheet starts again at its top-left corner.
        horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
        verticalScrollBar()->setValue(verticalScrollBar()->minimum());
    });
}

SheetView* SheetGrid::addFrozenView()
{
    auto* view = new SheetView(&sheet(), this);
    view->setSelectionModel(selectionModel());
    view->setFocusPolicy(Qt::NoFocus);
    view->setAutoScroll(false);
    view->setFrameShape(QFrame::NoFrame);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->hide();
    connect(view, &SheetView::mouseDown, this, [this, view](Qt::MouseButton button) {
        pressedCell_ = view->pressedCell();
        emit mouseDown(button);
    });
    return view;
}

void SheetGrid::setGridLinesShown(bool shown)
{
    setShowGrid(shown);
    for (SheetView* view : {frozenRows_, frozenColumns_, frozenCorner_})
        view->setShowGrid(shown);
}

void SheetGrid::copy(CellRect rect)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    auto* copied = new QMimeData;
    copied->setText(sheet().copyText(rect));
    copied->setHtml(sheet().copyHtml(rect));
    clipboard->setMimeData(copied);
}

std::optional<CellRect> SheetGrid::selectedRect() const
{
    std::optional<CellRect> rect;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        const CellRect part{range.left(), range.top(), range.right(), range.bottom()};
        rect = rect ? CellRect{std::min(rect->left, part.left), std::min(rect->top, part.top),
                               std::max(rect->right, part.right), std::max(rect->bottom, part.bottom)}
                    : part;
    }
    return rect;
}

// Frozen parts that would take more than half the grid are not frozen: the rest must have room to scroll.
int SheetGrid::frozenRowCount() const
{
    const int rows = std::min(sheet().frozenRows(), sheet().rowCount());
    int height = 0;
    for (int row = 0; row < rows; ++row)
        height += sheet().rowHeight(row);
    int whole = 0;
    for (int row = 0; row < sheet().rowCount(); ++row)
        whole += sheet().rowHeight(row);
    // Nothing to freeze where the whole sheet is in sight.
    const int room = contentsRect().height() - horizontalScrollBar()->sizeHint().height();
    return whole > room && height * 2 <= room ? rows : 0;
}

int SheetGrid::frozenColumnCount() const
{
    const int columns = sheet().frozenColumns();
    int width = 0;
    for (int column = 0; column < columns; ++column)
        width += sheet().columnWidth(column);
    int whole = 0;
    for (int column = 0; column <= lastShownColumn(); ++column)
        whole += sheet().columnWidth(column);
    const int room = contentsRect().width() - verticalScrollBar()->sizeHint().width();
    return whole > room && width * 2 <= room ? columns : 0;
}

int SheetGrid::lastShownColumn() const
{
    const std::optional<CellRect> used = usedRect(sheet());
    return used ? used->right : 0;
}

// Hidden in every view alike: the table view scrolls its last step to its last column, and the
// frozen views must scroll as it does.
void SheetGrid::hideUnusedColumns()
{
    const int last = lastShownColumn();
    for (int column = 0; column < kSheetColumnCount; ++column) {
        const bool hidden = column > last;
        if (isColumnHidden(column) == hidden)
            continue;
        for (QTableView* view : {static_cast<QTableView*>(this), static_cast<QTableView*>(frozenRows_),
                                 static_cast<QTableView*>(frozenColumns_), static_cast<QTableView*>(frozenCorner_)})
            view->setColumnHidden(column, hidden);
    }
}

// The table view keeps room for its headers beside the viewport: sized to the frozen parts,
// they make the room the frozen views cover.
void SheetGrid::layOutFrozenViews()
{
    if (arranging_)
        return;
    const int rows = frozenRowCount();
    const int columns = frozenColumnCount();
    int height = 0;
    for (int row = 0; row < rows; ++row)
        height += sheet().rowHeight(row);
    int width = 0;
    for (int column = 0; column < columns; ++column)
        width += sheet().columnWidth(column);
    {
        const QScopedValueRollback arranging(arranging_, true);
        horizontalHeader()->setFixedHeight(height);
        horizontalHeader()->setVisible(rows > 0);
        verticalHeader()->setFixedWidth(width);
        verticalHeader()->setVisible(columns > 0);
        frozenRows_->setVisible(rows > 0);
        frozenColumns_->setVisible(columns > 0);
        frozenCorner_->setVisible(rows > 0 && columns > 0);
    }
    updateGeometries();
}

// Scrolling starts below the frozen rows and right of the frozen columns, and ends where the
// sheet's last row and the last column its texts reach come into sight: the columns past them are hidden.
void SheetGrid::updateGeometries()
{
    // Hiding columns and setting ranges and offsets lay the view out again.
    if (arranging_)
        return SheetView::updateGeometries();
    const QScopedValueRollback arranging(arranging_, true);
    hideUnusedColumns();
    SheetView::updateGeometries();
    const QRect body = viewport()->geometry();
    const int height = !horizontalHeader()->isHidden() ? horizontalHeader()->maximumHeight() : 0;
    const int width = !verticalHeader()->isHidden() ? verticalHeader()->maximumWidth() : 0;
    frozenRows_->setGeometry(body.left(), body.top() - height, body.width(), height);
    frozenColumns_->setGeometry(body.left() - width, body.top(), width, body.height());
    frozenCorner_->setGeometry(body.left() - width, body.top() - height, width, height);
    for (SheetView* view : {frozenColumns_, frozenRows_, frozenCorner_})
        view->raise();

    QScrollBar* across = horizontalScrollBar();
    const int firstColumn = !frozenColumns_->isHidden() ? sheet().frozenColumns() : 0;
    across->setRange(firstColumn, std::max(firstColumn, across->maximum()));
    QScrollBar* down = verticalScrollBar();
    const int firstRow = !frozenRows_->isHidden() ? sheet().frozenRows() : 0;
    down->setRange(firstRow, std::max(firstRow, down->maximum()));
    // At its last step the view aligns its last row with its bottom, which would lift a
    // body shorter than the view off its place under the frozen rows.
    if (down->maximum() == down->minimum())
        verticalHeader()->setOffsetToSectionPosition(firstRow);
    if (across->maximum() == across->minimum())
        horizontalHeader()->setOffsetToSectionPosition(firstColumn);
    frozenRows_->horizontalScrollBar()->setValue(across->value());
    frozenColumns_->verticalScrollBar()->setValue(down->value());
}

void SheetGrid::resizeEvent(QResizeEvent* event)
{
    SheetView::resizeEvent(event);
    // Whether the frozen parts fit depends on the grid's size.
    if (frozenRows_->isHidden() == (frozenRowCount() > 0) || frozenColumns_->isHidden() == (frozenColumnCount() > 0))
        layOutFrozenViews();
}
