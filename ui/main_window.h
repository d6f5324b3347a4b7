#pragma once

#include "core/session/municipality_session.h"
#include "ui/data_tabs.h"
#include "ui/map_panel.h"
#include "ui/platform.h"

#include <QKeySequence>
#include <QMainWindow>
#include <QString>

#include <functional>
#include <memory>

class MunicipalProfile;
class QAction;
class QMenu;
class QSplitter;
class QTimer;
class QToolButton;

// The main window: the ribbon, the map panel on the left and the municipality's data tabs on
// the right. It follows the municipality session: a search goes to the session, and what the
// session finds goes to both panels.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(Platform platform, QWidget* parent = nullptr);
    ~MainWindow() override;

    MapPanel* mapPanel() const { return mapPanel_; }
    DataTabs* dataTabs() const { return dataTabs_; }
    MunicipalitySession& session() { return *session_; }
    QString currentMunicipalityCode() const { return session_->code(); }
    MapPolygon selectedShape() const { return session_->isShown() ? session_->lastFound()->polygon : MapPolygon(); }

    // The program folder, with a trailing separator: the executable's folder, or the installed
    // data folder when the executable has none beside it. The program writes nothing there.
    QString programFolder() const { return dataTabs_->programFolder(); }
    void setProgramFolder(const QString& folder);

    // The selector's text as a user would type and confirm it: it is searched for.
    void setSelectorText(const QString& text) { mapPanel_->setSelectorText(text); }
    // Selects the municipality of this INE code, as a map or ranking click does.
    void selectCode(const QString& code);

    // Tab helpers of the data tabs.
    void setTabSheetVisible(QWidget* tabSheet, bool visible) { dataTabs_->setTabSheetVisible(tabSheet, visible); }
    bool isTabSheetVisible(QWidget* tabSheet) const { return dataTabs_->isTabSheetVisible(tabSheet); }
    int tabImage(QWidget* tabSheet) const { return dataTabs_->tabImage(tabSheet); }
    QString tabCaption(QWidget* tabSheet) const { return dataTabs_->tabCaption(tabSheet); }

    // Components of the window; those of the panels are the panels' own.
    QWidget* ribbon = nullptr;
    QWidget* ribbonBar = nullptr;
    QToolButton* aboutButton = nullptr;
    QSplitter* splitter = nullptr;

    // Window handlers.
    void prepareStartPages();
    void showFirstTime();
    void handleKeyRelease(int key, Qt::KeyboardModifiers modifiers);
    void showAbout();
    // The search: the session looks the name up, both panels show what it found (main_window_selection.cpp).
    void searchSelectorText();
    // Ctrl+S: the visible data tabs of the current municipality as a workbook (main_window_report.cpp).
    void saveTables();
    // Ctrl+S on "Ranking nacional": the ranking of the chosen department (all when none) as a workbook.
    void saveRanking();
    // Ctrl+P: the municipal profile in a print preview, to print or to save as PDF (main_window_print.cpp).
    void printProfile();

signals:
    // A panel load has run to its end (or stopped at a failing step).
    void panelsLoaded();

protected:
    void showEvent(QShowEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildRibbon();
    void checkConnection();
    void wireSelectionEvents(); // main_window_selection.cpp
    // The menus and their window-wide shortcuts (main_window_menus.cpp).
    void buildMenus();
    // A menu command with its object name and shortcut, running a handler that reports its errors.
    QAction* addCommand(QMenu* menu, const QString& text, const char* objectName, const QKeySequence& key,
                        std::function<void()> handler);
    void focusSelector();
    // The window's place, size and last choices, kept in the platform's settings (main_window_settings.cpp).
    void restoreWindowPlace();
    void restoreLastChoices();
    void saveChoices();
    MunicipalProfile& profile();
    void showSearchFailure(const QString& name);
    void showSelection(const std::optional<MunicipalityChoice>& found, const QString& asked);
    void listMunicipalities();

    Platform platform_;
    bool shownOnce_ = false;
    MapPanel* mapPanel_ = nullptr;
    MunicipalitySession* session_ = nullptr; // on the map panel's map
    DataTabs* dataTabs_ = nullptr;
    std::unique_ptr<MunicipalProfile> profile_; // made at the first print, for the program folder of then
    QTimer* heapTrim_ = nullptr;
    QAction* exportRanking_ = nullptr; // offered while the ranking shows
};
