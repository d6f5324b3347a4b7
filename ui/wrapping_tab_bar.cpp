#include "ui/wrapping_tab_bar.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QToolTip>

#include <algorithm>

WrappingTabBar::WrappingTabBar(QWidget* parent) : QTabBar(parent)
{
    setUsesScrollButtons(false);
    setExpanding(false);
    setDrawBase(false);
}

int WrappingTabBar::layoutWidth() const
{
    // The page control sizes its bar from the hint, so the hint must already know the width it will get.
    const QWidget* pages = parentWidget();
    return std::max(1, pages ? pages->width() : width());
}

QList<QRect> WrappingTabBar::tabRects(int width) const
{
    QList<QRect> rects(count());
    int x = 0;
    int y = 0;
    int rowHeight = 0;
    QList<int> row; // the tabs of the row being filled, which share its height so the rows line up
    const auto closeRow = [&] {
        for (int i : row)
            rects[i].setHeight(rowHeight);
        y += rowHeight;
        x = 0;
        rowHeight = 0;
        row.clear();
    };
    // A hidden tab keeps its place, so the others never move when it hides or shows.
    for (int i = 0; i < count(); ++i) {
        const QSize size = tabSizeHint(i);
        if (x > 0 && x + size.width() > width)
            closeRow();
        rects[i] = QRect(QPoint(x, y), size);
        row.append(i);
        x += size.width();
        rowHeight = std::max(rowHeight, size.height());
    }
    closeRow();
    for (int i = 0; i < count(); ++i) {
        if (!isTabVisible(i))
            rects[i] = QRect();
    }
    return rects;
}

int WrappingTabBar::rowCount() const
{
    QList<int> tops;
    for (const QRect& rect : tabRects(layoutWidth())) {
        if (!rect.isNull() && !tops.contains(rect.top()))
            tops.append(rect.top());
    }
    return static_cast<int>(tops.size());
}

QSize WrappingTabBar::sizeHint() const
{
    int bottom = 0;
    for (const QRect& rect : tabRects(layoutWidth()))
        bottom = std::max(bottom, rect.isNull() ? 0 : rect.bottom() + 1);
    return {layoutWidth(), bottom};
}

QSize WrappingTabBar::minimumSizeHint() const
{
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, tabSizeHint(i).width());
    return {widest, sizeHint().height()};
}

int WrappingTabBar::wrappedIndexAt(const QPoint& position) const
{
    const QList<QRect> rects = tabRects(width());
    for (int i = 0; i < rects.size(); ++i) {
        if (!rects[i].isNull() && rects[i].contains(position))
            return i;
    }
    return -1;
}

void WrappingTabBar::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    const QList<QRect> rects = tabRects(width());
    // The current tab last, so its raised edges lie over its neighbours'.
    QList<int> order;
    for (int i = 0; i < count(); ++i) {
        if (!rects[i].isNull() && i != currentIndex())
            order.append(i);
    }
    if (currentIndex() >= 0 && !rects.value(currentIndex()).isNull())
        order.append(currentIndex());
    const QPoint pointer = mapFromGlobal(QCursor::pos());
    for (int i : order) {
        QStyleOptionTab option;
        initStyleOption(&option, i);
        option.rect = rects[i];
        option.position = QStyleOptionTab::Middle;
        option.selectedPosition = QStyleOptionTab::NotAdjacent;
        option.state.setFlag(QStyle::State_MouseOver, underMouse() && rects[i].contains(pointer));
        // Some styles fill below a selected tab down to the bar's base, which in a wrapped bar
        // is another row's tab: each tab paints within its own place.
        painter.setClipRect(rects[i]);
        painter.drawControl(QStyle::CE_TabBarTab, option);
    }
}

void WrappingTabBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return event->ignore();
    const int index = wrappedIndexAt(event->position().toPoint());
    if (index >= 0 && isTabEnabled(index))
        setCurrentIndex(index);
    event->accept();
}

void WrappingTabBar::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}

void WrappingTabBar::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

bool WrappingTabBar::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int index = wrappedIndexAt(help->pos());
        if (index >= 0 && !tabToolTip(index).isEmpty())
            QToolTip::showText(help->globalPos(), tabToolTip(index), this);
        else
            QToolTip::hideText();
        return true;
    }
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave:
        // The base class tracks hover over its own one-row places; the look follows ours.
        update();
        return true;
    default:
        return QTabBar::event(event);
    }
}

WrappingTabWidget::WrappingTabWidget(QWidget* parent) : QTabWidget(parent)
{
    setTabBar(new WrappingTabBar(this));
}

void WrappingTabWidget::paintEvent(QPaintEvent*)
{
    // The frame opens under the current tab only where that tab touches it: in the last row.
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    option.rect = style()->subElementRect(QStyle::SE_TabWidgetTabPane, &option, this);
    const WrappingTabBar* bar = wrappingTabBar();
    const QRect current = bar->wrappedTabRect(currentIndex());
    const bool touchesFrame = !current.isNull() && current.bottom() + 1 >= bar->height();
    option.selectedTabRect = touchesFrame ? current.translated(bar->pos()) : QRect();
    QStylePainter painter(this);
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, option);
}
