// Selection and web map handlers of the main window.
#include "app/map.h"

#include "app/browser_widget.h"
#include "app/error_report.h"
#include "map_view/map_control.h"
#include "selection/web_map.h"

#include <QPushButton>

namespace {

const char kActiveLookStyle[] =
    "QPushButton { color: white; border: 1px solid #1b4f8a; border-radius: 3px;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #6fa8dc, stop:0.5 #2f6fb3, stop:1 #1b4f8a); }";

// The active view's button carries the look; the other keeps the native style.
void setViewButtonLook(QPushButton* button, bool active)
{
    button->setProperty("skinName", active ? QString::fromLatin1(kActiveViewLook) : QString());
    button->setStyleSheet(active ? QString::fromLatin1(kActiveLookStyle) : QString());
}

} // namespace

bool TBase::isWebMapActive() const
{
    return cxButton9->property("skinName").toString() == QLatin1String(kActiveViewLook);
}

void TBase::wireSelectionEvents()
{
    setViewButtonLook(cxButton8, true);
    setViewButtonLook(cxButton9, false);
    connect(cxButton12, &QPushButton::clicked, this, [this] { reportingErrors(this, [this] { cxButton12Click(); }); });
    connect(cxButton8, &QPushButton::clicked, this, [this] { reportingErrors(this, [this] { cxButton8Click(); }); });
    connect(cxButton9, &QPushButton::clicked, this, [this] { reportingErrors(this, [this] { cxButton9Click(); }); });
}

void TBase::LoadWebMapPage()
{
    WebBrowser3->lower();
    WebBrowser3->hide();
    WebBrowser3->loadHtml(webMapPage(), webMapBaseAddress());
    ScriptWindow = WebBrowser3;
}

void TBase::cxButton9Click()
{
    setViewButtonLook(cxButton8, false);
    setViewButtonLook(cxButton9, true);
    Map1->hide();
    WebBrowser3->show();
    WebBrowser3->raise();
    RecenterWebMap();
}

void TBase::cxButton8Click()
{
    setViewButtonLook(cxButton9, false);
    setViewButtonLook(cxButton8, true);
    Map1->show();
    WebBrowser3->hide();
    WebBrowser3->lower();
}

void TBase::cxComboBox1PropertiesEditValueChanged()
{
    cxButton12->click();
}

void TBase::cxButton12Click() {}
void TBase::RecenterWebMap() {}
