#pragma once

#include "core/map/navigation.h"
#include "core/session/municipality_session.h"
#include "core/sheets/tab_table.h"
#include "ui/map_control.h"
#include "ui/platform.h"

#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class BrowserWidget;
class WebView;
class MapControl;
class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QSplitter;
class QTabWidget;
class QToolButton;
class SheetGrid;

// The main window: the map panel on the left, the municipality's data tabs on the right.
// Components carry the names under which the rest of the program (and the tests) knows them.
class TBase : public QMainWindow {
    Q_OBJECT
public:
    explicit TBase(Platform platform, QWidget* parent = nullptr);
    ~TBase() override;

    // Tab helpers: a tab page is shown or hidden as a whole, its image is an index into cxImageListLarge.
    void setTabSheetVisible(QWidget* tabSheet, bool visible);
    bool isTabSheetVisible(QWidget* tabSheet) const;
    void setTabImage(QWidget* tabSheet, int imageIndex);
    int tabImage(QWidget* tabSheet) const;
    void setTabCaption(QWidget* tabSheet, const QString& caption);
    QString tabCaption(QWidget* tabSheet) const;
    QWidget* tabPage(PanelTab tab) const { return tabPages_[std::size_t(tab)]; }
    SheetGrid* sheetGrid(PanelTab tab) const { return sheetGrids_[std::size_t(tab)]; } // null for a web page
    BrowserWidget* browser(PanelTab tab) const { return browsers_[std::size_t(tab)]; } // null for a sheet

    // Components.
    QWidget* dxRibbon1 = nullptr;
    QWidget* dxBarManager1Bar3 = nullptr;
    QToolButton* dxBarLargeButton1 = nullptr;
    QWidget* Panel1 = nullptr;
    QWidget* Panel2 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* cxComboBox1 = nullptr;
    QPushButton* cxButton12 = nullptr;
    QPushButton* cxButton8 = nullptr;
    QPushButton* cxButton9 = nullptr;
    QWidget* MapArea = nullptr; // holds Map1 and WebBrowser3 in the same place
    MapControl* Map1 = nullptr;
    BrowserWidget* WebBrowser3 = nullptr;
    QSlider* cxTrackBar1 = nullptr;
    QPushButton* cxButton1 = nullptr;
    QPushButton* cxButton2 = nullptr;
    QPushButton* cxButton3 = nullptr;
    QPushButton* cxButton4 = nullptr;
    QPushButton* cxButton5 = nullptr;
    QPushButton* cxButton6 = nullptr;
    QPushButton* cxButton7 = nullptr;
    QWidget* Panel5 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* cxButton14 = nullptr;
    QPushButton* cxButton13 = nullptr;
    QSplitter* cxSplitter1 = nullptr;
    QWidget* Panel3 = nullptr;
    QTabWidget* cxPageControl1 = nullptr;
    QWidget* cxTabSheet1 = nullptr;
    QWidget* cxTabSheet2 = nullptr;
    QWidget* cxTabSheet3 = nullptr;
    QWidget* cxTabSheet4 = nullptr;
    QWidget* cxTabSheet5 = nullptr;
    QWidget* cxTabSheet8 = nullptr;
    QWidget* cxTabSheet9 = nullptr;
    QWidget* cxTabSheet6 = nullptr;
    BrowserWidget* WebBrowser1 = nullptr;
    BrowserWidget* WebBrowser2 = nullptr;
    BrowserWidget* WebBrowser4 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    SheetGrid* cxSpreadSheet2 = nullptr;
    SheetGrid* cxSpreadSheet3 = nullptr;
    SheetGrid* cxSpreadSheet4 = nullptr;
    SheetGrid* cxSpreadSheet1 = nullptr;
    SheetGrid* cxSpreadSheet6 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Copiar1 = nullptr;
    QList<QIcon> cxImageListLarge;

    // The program folder, with a trailing separator: the executable's folder, or the installed
    // data folder when the executable has none beside it (then shared: nothing is written there).
    QString programFolder() const { return programFolder_; }
    bool programFolderShared() const { return programFolderShared_; }
    void setProgramFolder(const QString& folder, bool shared = false);

    MunicipalitySession& session() { return *session_; }
    QString currentMunicipalityCode() const { return session_->code(); }
    MapPolygon selectedShape() const { return session_->isShown() ? session_->lastFound()->polygon : MapPolygon(); }

    // The selector's text as the program sets it; raises the value-changed handler like a user's pick.
    void setSelectorText(const QString& text);

    // Window handlers (map.cpp).
    void FormCreate();
    void FormShow();
    void FormKeyUp(int key, Qt::KeyboardModifiers modifiers);
    void dxBarLargeButton1Click();

    // Map handlers (base_map.cpp).
    bool BuildMap(); // the map steps of the first showing; false when the data folder does not connect
    void cxTrackBar1PropertiesChange();
    void cxButton1Click();
    void cxButton2Click();
    void cxButton3Click();
    void cxButton4Click();
    void cxButton5Click();
    void cxButton6Click();
    void cxButton7Click();
    void Map1DblClick();
    void Map1MouseMove(int x, int y);
    void Map1MouseDown(Qt::MouseButton button, int x, int y);

    // Selection and web map handlers (base_selection.cpp).
    void cxComboBox1PropertiesEditValueChanged();
    void cxButton12Click();
    void cxButton8Click();
    void cxButton9Click();
    void RecenterWebMap();
    void LoadWebMapPage(); // a creation step: the web map page goes into WebBrowser3, behind the map

    // Ctrl+S: the visible data tabs of the current municipality as a workbook (base_report.cpp).
    void SaveMunicipalReport();

    // Panel handlers (base_panels.cpp).
    void LoadPanels();
    void cxButton13Click();
    void cxButton14Click();
    void cxSpreadSheet2MouseDown(Qt::MouseButton button);
    void cxSpreadSheet6MouseDown(Qt::MouseButton button);
    void Copiar1Click();

signals:
    // A panel load has run to its end (or stopped at a failing step).
    void panelsLoaded();

protected:
    void showEvent(QShowEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildRibbon();
    QWidget* buildMapPanel();
    QWidget* buildSearchBar();
    QWidget* buildStatusStrip();
    void buildNavigationPad(QWidget* mapPanel);
    QWidget* buildDataPanel();
    void placeNavigationPad();
    void checkConnection();
    void commitSelectorValue(bool confirmed);
    std::optional<QString> resolveSelectorText(bool confirmed);
    QStringList selectorNames() const;
    void showSearchFailure(const QString& name);
    void hideDataTabs();
    void openStartPage();
    void wireMapEvents();      // base_map.cpp
    void wireSelectionEvents(); // base_selection.cpp
    void wirePanelEvents();    // base_panels.cpp
    void wireReportEvents();   // base_report.cpp
    bool mapWindowProc(QEvent* event); // base_map.cpp: true when the event was consumed

    Platform platform_;
    QString programFolder_;
    bool programFolderShared_ = false;
    bool shownOnce_ = false;
    QString committedSelectorValue_;

    // --- Map state (base_map.cpp) ---
    int LastZoomPosition = 9;
    MapRectangle WorkExtent;   // the extent while a zoom or pan step changes it
    void panStep(navigation::PanDirection direction);

    // --- Selection state (base_selection.cpp) ---
    MunicipalitySession* session_ = nullptr; // on Map1's map
    WebView* ScriptWindow = nullptr; // the web map page, once loaded
    bool isWebMapActive() const;

    // --- Panel state (base_panels.cpp) ---
    std::array<QWidget*, kTabCount> tabPages_{};
    std::array<SheetGrid*, kTabCount> sheetGrids_{};
    std::array<BrowserWidget*, kTabCount> browsers_{};
    QUrl ineAtlasAddress_; // what "Ficha INE" opens: the last load's, until the next
    QUrl pdmDocument_;     // what "PDM" opens: the last load's, until the next
    SheetGrid* menuSheet_ = nullptr; // the sheet whose menu was opened last
};
