#pragma once

#include "core/indicators/ranking.h"
#include "core/session/panel_host.h"
#include "core/sheets/tab_table.h"
#include "ui/platform.h"

#include <QIcon>
#include <QList>
#include <QUrl>
#include <QWidget>

#include <array>

class BrowserWidget;
class MunicipalitySession;
class QAction;
class QMenu;
class QTabWidget;
class RankingPage;
class SheetGrid;

// The main window's right side: one tab for each entry of the tab table, holding a web page or
// a sheet. The panel loader fills them through PanelHost.
class DataTabs : public QWidget, public PanelHost {
    Q_OBJECT
public:
    DataTabs(const Platform& platform, const MunicipalitySession& session, QWidget* parent);
    ~DataTabs() override;

    // Components.
    QTabWidget* tabWidget = nullptr;
    QMenu* sheetMenu = nullptr;
    QAction* copyAction = nullptr;
    QAction* colourMapAction = nullptr; // "Colorear el mapa por este dato", on a number of the catalogue
    QWidget* rankingTab = nullptr; // the tab, shown while the map is coloured by an indicator
    RankingPage* rankingPage = nullptr;
    QList<QIcon> tabIcons;

    QWidget* tabPage(PanelTab tab) const { return tabPages_[std::size_t(tab)]; }
    SheetGrid* sheetGrid(PanelTab tab) const { return sheetGrids_[std::size_t(tab)]; } // null for a web page
    BrowserWidget* browser(PanelTab tab) const { return browsers_[std::size_t(tab)]; } // null for a sheet

    // A tab page is shown or hidden as a whole; its image is an index into tabIcons.
    void setTabSheetVisible(QWidget* tabSheet, bool visible);
    bool isTabSheetVisible(QWidget* tabSheet) const;
    void setTabImage(QWidget* tabSheet, int imageIndex);
    int tabImage(QWidget* tabSheet) const;
    void setTabCaption(QWidget* tabSheet, const QString& caption);
    QString tabCaption(QWidget* tabSheet) const;

    void setProgramFolder(const QString& folder);

    // What a fresh start shows: the start page under the first tab's start caption, no other tab.
    void showStart();
    // Every tab but the first: what a fresh start shows, and what a failed search returns to.
    void hideDataTabs();
    void openStartPage();
    // Before a search: the first tab takes its municipality caption, the sheets are emptied.
    void prepareForSearch();

    // The ranking of the indicator the map is coloured by; hidden when it goes back to departments.
    void showRanking(const Indicator& indicator, const QList<RankingRow>& rows);
    void hideRanking();
    bool isRankingCurrent() const;

    // Handlers.
    void loadPanels();
    void openFichaIne(); // "Ficha INE"
    void openPdm(); // "PDM"
    void agriculturalSheetPressed(Qt::MouseButton button);
    void contactsSheetPressed(Qt::MouseButton button);
    void copySelection();
    void colourMapByChosenCell();

    // PanelHost.
    QString programFolder() const override { return programFolder_; }
    QString municipalityCode() const override;
    QString municipalityName() const override;
    QString offlineFactSheetPage(const MunicipalityEntry& municipality, const QUrl& webAddress) const override;
    void setTabVisible(PanelTab tab, bool visible) override { setTabSheetVisible(tabPage(tab), visible); }
    void activateTab(PanelTab tab) override;
    void setPdmButtonVisible(bool visible) override { emit pdmAvailable(visible); }
    void setDocuments(const QUrl& ineAtlas, const QUrl& pdm) override;
    WebView& webView(PanelTab tab) override;
    SheetModel& sheet(PanelTab tab) override;

signals:
    void pdmAvailable(bool available);
    // "Colorear el mapa por este dato" on a table's number.
    void colourMapRequested(const QString& indicatorId);
    // The code of a municipality clicked in the ranking.
    void municipalityChosen(const QString& code);

private:
    void wireEvents();
    // The right button on a table: the menu, with "Copiar" where the sheet has it and the
    // colouring entry where the cell holds an indicator's number; nothing if neither.
    void openSheetMenu(SheetGrid* grid, bool withCopy);

    Platform platform_;
    const MunicipalitySession& session_;
    QString programFolder_;
    std::array<QWidget*, kTabCount> tabPages_{};
    std::array<SheetGrid*, kTabCount> sheetGrids_{};
    std::array<BrowserWidget*, kTabCount> browsers_{};
    QUrl ineAtlasAddress_; // what "Ficha INE" opens: the last load's, until the next
    QUrl pdmDocument_;     // what "PDM" opens: the last load's, until the next
    SheetGrid* menuSheet_ = nullptr; // the sheet whose menu was opened last
    QString menuIndicatorId_;        // the indicator of the cell that opened it
    bool chosenInRanking_ = false; // the next load leaves the ranking in front
};
