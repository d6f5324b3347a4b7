#pragma once

#include <QList>
#include <QRect>
#include <QTabBar>
#include <QTabWidget>

// Tabs that do not fit in one row wrap onto more rows, as a multi-line page control does,
// so no tab ever hides behind scroll arrows.
class WrappingTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit WrappingTabBar(QWidget* parent = nullptr);

    // Where each tab lies at the given width; hidden tabs get an empty rectangle but keep their place.
    QList<QRect> tabRects(int width) const;
    QRect wrappedTabRect(int index) const { return tabRects(width()).value(index); }
    int rowCount() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    int layoutWidth() const;
    int wrappedIndexAt(const QPoint& position) const;
};

// A page control whose tab bar wraps.
class WrappingTabWidget : public QTabWidget {
    Q_OBJECT
public:
    explicit WrappingTabWidget(QWidget* parent = nullptr);
    WrappingTabBar* wrappingTabBar() const { return static_cast<WrappingTabBar*>(tabBar()); }

protected:
    void paintEvent(QPaintEvent* event) override;
};
