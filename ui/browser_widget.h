#pragma once

#include "core/session/web_view.h"

#include <QWidget>

// A web view as a control of the window.
class BrowserWidget : public QWidget, public WebView {
    Q_OBJECT
public:
    using QWidget::QWidget;

signals:
    // A page finished loading; scripts can run in it from now on.
    void pageLoaded();
};
