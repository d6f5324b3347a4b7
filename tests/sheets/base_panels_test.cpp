/*
 * Drives the real main window through its data tabs to check when the sheet context menu opens,
 * what its copy action puts on the clipboard, and how loading the panels resets the window. The
 * fixture builds a MainWindow on a fake platform whose connection probe always reports a
 * connection and whose opener records each request. It then points the window at a temporary
 * program folder and selects the agricultural tab. Tests make tab sheets visible, switch the
 * current tab, and either press mouse buttons on a grid's viewport or call the press handlers
 * directly. They then read back the menu's visibility, the clipboard text or the window's tab
 * state.
 */
#include "ui/main_window.h"
#include "ui/sheet_grid.h"
#include "tests/sheets/fake_panel_host.h"
#include "tests/sheets/record_fixture.h"
#include "tests/support/fake_platform.h"
#include "tests/support/modal_watcher.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// Shared setup for the window tests; each test gets a fresh folder, opener and window.
class BasePanelsTest : public ::testing::Test {
protected:
    // Members are built in declaration order (folder_, opener_, base_), so opener_ already exists
    // when base_ takes it here; moving base_ above opener_ would hand the platform an empty
    // pointer.
    BasePanelsTest() : opener_(std::make_shared<RecordingOpener>()), base_(fakePlatform(
                                                                          std::make_shared<FixedConnectionProbe>(true), opener_))
    {
        // The folder is only given after construction, so the window's constructor sees no program
        // folder.
        base_.setProgramFolder(folder_.path());
        base_.resize(1200, 700);
        // Every test starts with the agricultural tab current, and later switches tabs explicitly
        // before pressing on a grid.
        base_.dataTabs()->tabWidget->setCurrentWidget(base_.dataTabs()->tabPage(PanelTab::Agricultural));
    }

    // Reports whether a single button press at viewport point (100, 40) opens the sheet menu. The
    // menu is hidden first so that a menu left open by an earlier press is not counted. It is
    // hidden again afterwards so the next check starts closed. Visibility is read straight after
    // the press, with no release, so the menu must open on the press itself.
    bool menuOpensOn(SheetGrid* grid, Qt::MouseButton button)
    {
        base_.dataTabs()->sheetMenu->hide();
        QTest::mousePress(grid->viewport(), button, {}, QPoint(100, 40));
        const bool open = base_.dataTabs()->sheetMenu->isVisible();
        base_.dataTabs()->sheetMenu->hide();
        return open;
    }

    ProgramFolder folder_;
    std::shared_ptr<RecordingOpener> opener_;
    MainWindow base_;
};

TEST_F(BasePanelsTest, OpensTheCopyMenuOnRightPressesOverTheTwoSheets)
{
    ModalWatcher watcher; // the fixture folder has no map: the window reports it
    base_.show();
    // Makes the sheets of all three tabs visible, so a closed menu below comes from the grid's own
    // handling, not from a hidden sheet.
    for (QWidget* page : {base_.dataTabs()->tabPage(PanelTab::Agricultural), base_.dataTabs()->tabPage(PanelTab::Livestock), base_.dataTabs()->tabPage(PanelTab::Contacts)})
        base_.setTabSheetVisible(page, true);
    base_.dataTabs()->tabWidget->setCurrentWidget(base_.dataTabs()->tabPage(PanelTab::Contacts));
    EXPECT_TRUE(menuOpensOn(base_.dataTabs()->sheetGrid(PanelTab::Contacts), Qt::RightButton));
    // Only the right button opens the menu; left and middle presses on the same grid leave it
    // closed.
    EXPECT_FALSE(menuOpensOn(base_.dataTabs()->sheetGrid(PanelTab::Contacts), Qt::LeftButton));
    EXPECT_FALSE(menuOpensOn(base_.dataTabs()->sheetGrid(PanelTab::Contacts), Qt::MiddleButton));
    base_.dataTabs()->tabWidget->setCurrentWidget(base_.dataTabs()->tabPage(PanelTab::Agricultural));
    EXPECT_TRUE(menuOpensOn(base_.dataTabs()->sheetGrid(PanelTab::Agricultural), Qt::RightButton));
    base_.dataTabs()->tabWidget->setCurrentWidget(base_.dataTabs()->tabPage(PanelTab::Livestock));
    // The livestock grid's right press leaves the menu closed even with its sheet visible: the
    // menu belongs to the agricultural and contacts grids only.
    EXPECT_FALSE(menuOpensOn(base_.dataTabs()->sheetGrid(PanelTab::Livestock), Qt::RightButton));
}

TEST_F(BasePanelsTest, CopyTakesTheSelectionOfTheSheetWhoseMenuWasOpened)
{
    ModalWatcher watcher; // the fixture folder has no map: the window reports it
    SheetModel& agricultural = base_.dataTabs()->sheetGrid(PanelTab::Agricultural)->sheet();
    // With the C locale, the whole-number cell shows 1500 as "1,500" and the two-decimal cell
    // shows 2.5 as "2.50", which is the text the copy must produce.
    agricultural.setLocale(QLocale::c());
    agricultural.setText({1, 1}, QStringLiteral("Municipio Sucre"));
    // Cell references are {column, row}, counted from zero; this merge spans columns 1 to 5 of row
    // 1.
    agricultural.merge({1, 1, 5, 1});
    agricultural.setText({1, 2}, QStringLiteral("Producto"));
    agricultural.setText({2, 2}, QStringLiteral("Superficie"));
    agricultural.setText({3, 2}, QStringLiteral("Rendimiento"));
    // Column 4 sits outside the block copied when nothing is selected, so this text must never
    // appear on the clipboard.
    agricultural.setText({4, 2}, QStringLiteral("no copiado"));
    agricultural.setText({1, 3}, QStringLiteral("TOTALES"));
    agricultural.setText({2, 3}, QStringLiteral("1500"));
    agricultural.setNumberFormat({2, 3}, NumberFormat::WholeNumber);
    agricultural.setText({3, 3}, QStringLiteral("2.5"));
    agricultural.setNumberFormat({3, 3}, NumberFormat::TwoDecimals);
    SheetModel& contacts = base_.dataTabs()->sheetGrid(PanelTab::Contacts)->sheet();
    contacts.setText({1, 1}, QStringLiteral("Municipio Sucre"));
    contacts.merge({1, 1, 5, 1});
    contacts.setText({1, 3}, QStringLiteral("ALCALDE"));
    contacts.setText({2, 3}, QStringLiteral("CORREO"));
    contacts.setText({1, 4}, QStringLiteral("Juana Pérez"));
    contacts.setText({2, 4}, QStringLiteral("alcaldia@sucre.bo"));
    base_.show();
    for (QWidget* page : {base_.dataTabs()->tabPage(PanelTab::Agricultural), base_.dataTabs()->tabPage(PanelTab::Contacts)})
        base_.setTabSheetVisible(page, true);

    struct Case {
        const char* name;
        SheetGrid* grid;
        QWidget* page;
        std::optional<CellRect> selected; // before the right press
        CellRef pressed;                  // where the right button goes down
        QByteArray copied;
    };
    // Expected clipboard text has tab-separated cells and "\r\n" after every row, including the
    // last. With nothing selected, both sheets copy rows 1 to 3 of columns 1 to 3, whatever else
    // they hold. On the contacts sheet the row-4 name and address are left out, and on the
    // agricultural sheet the column-4 text is left out. A press outside the selection moves the
    // selection to the pressed cell, so only that cell (column 2, row 4) is copied.
    const Case cases[] = {
        {"agricultural, a block selected, pressed inside it", base_.dataTabs()->sheetGrid(PanelTab::Agricultural),
            base_.dataTabs()->tabPage(PanelTab::Agricultural), CellRect {1, 2, 2, 3}, {2, 3}, "Producto\tSuperficie\r\nTOTALES\t1,500\r\n"},
        {"contacts, a block selected, pressed inside it", base_.dataTabs()->sheetGrid(PanelTab::Contacts),
            base_.dataTabs()->tabPage(PanelTab::Contacts), CellRect {1, 3, 2, 4}, {1, 4},
            "ALCALDE\tCORREO\r\nJuana Pérez\talcaldia@sucre.bo\r\n"},
        {"contacts, pressed outside the selection", base_.dataTabs()->sheetGrid(PanelTab::Contacts), base_.dataTabs()->tabPage(PanelTab::Contacts),
            CellRect {1, 3, 1, 3}, {2, 4}, "alcaldia@sucre.bo\r\n"},
        {"contacts, nothing selected", base_.dataTabs()->sheetGrid(PanelTab::Contacts), base_.dataTabs()->tabPage(PanelTab::Contacts), std::nullopt,
            {}, "Municipio Sucre\t\t\r\n\t\t\r\nALCALDE\tCORREO\t\r\n"},
        {"agricultural, nothing selected", base_.dataTabs()->sheetGrid(PanelTab::Agricultural), base_.dataTabs()->tabPage(PanelTab::Agricultural),
            std::nullopt, {}, "Municipio Sucre\t\t\r\nProducto\tSuperficie\tRendimiento\r\nTOTALES\t1,500\t2.50\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        base_.dataTabs()->tabWidget->setCurrentWidget(c.page);
        // Clears what the previous case left, so a case with no selection really has none.
        c.grid->clearSelection();
        if (c.selected) {
            const SheetModel& sheet = c.grid->sheet();
            // Selects the block through the selection model with the sheet's (row, column)
            // indices; the CellRect fields are named, so their order in the initialiser does not
            // matter here.
            c.grid->selectionModel()->select(QItemSelection(sheet.index(c.selected->top, c.selected->left),
                                                            sheet.index(c.selected->bottom, c.selected->right)),
                                             QItemSelectionModel::ClearAndSelect);
            // Presses at the centre of the target cell so the grid maps the press to exactly that
            // cell.
            const QPoint at = c.grid->visualRect(sheet.index(c.pressed.row, c.pressed.column)).center();
            QTest::mousePress(c.grid->viewport(), Qt::RightButton, {}, at);
            QTest::mouseRelease(c.grid->viewport(), Qt::RightButton, {}, at);
        } else if (c.grid == base_.dataTabs()->sheetGrid(PanelTab::Agricultural)) {
            // With no selection, the press handler is called directly rather than clicking a cell,
            // since a click would select the clicked cell.
            base_.dataTabs()->agriculturalSheetPressed(Qt::RightButton);
        } else {
            base_.dataTabs()->contactsSheetPressed(Qt::RightButton);
        }
        // ASSERT ends the test at the first case whose menu fails to open, as triggering copy on a
        // closed menu would check nothing.
        ASSERT_TRUE(base_.dataTabs()->sheetMenu->isVisible());
        base_.dataTabs()->copyAction->trigger();
        // Hides the menu so the next case starts with it closed.
        base_.dataTabs()->sheetMenu->hide();
        EXPECT_EQ(QApplication::clipboard()->mimeData()->data("text/plain"), c.copied);
    }
}

TEST_F(BasePanelsTest, LoadsThePanelsIntoTheWindow)
{
    // Until a selection sets a code the loader builds nothing from it, yet runs every table step.
    fixture::RecordFileBuilder().titles({"t"}).record({"010101"}).writeTo(folder_.file("bases/alcaldes.verid"));
    // Puts the window in a state that loading must undo: two tabs visible and the document button
    // shown.
    base_.setTabSheetVisible(base_.dataTabs()->tabPage(PanelTab::Contacts), true);
    base_.setTabSheetVisible(base_.dataTabs()->tabPage(PanelTab::Weather), true);
    base_.mapPanel()->pdmButton->show();

    // No municipality has been selected, so loading has no code to match the "010101" record with.
    base_.dataTabs()->loadPanels();

    EXPECT_FALSE(base_.isTabSheetVisible(base_.dataTabs()->tabPage(PanelTab::Contacts)));
    EXPECT_FALSE(base_.isTabSheetVisible(base_.dataTabs()->tabPage(PanelTab::Weather)));
    EXPECT_TRUE(base_.mapPanel()->pdmButton->isHidden());
    // Loading ends by bringing the fact sheet tab to the front.
    EXPECT_EQ(base_.dataTabs()->tabWidget->currentWidget(), base_.dataTabs()->tabPage(PanelTab::FactSheet));
    // The fact sheet's browser must end on a blank page; the other calls it received before that
    // are not checked.
    EXPECT_TRUE(static_cast<RecordingBrowser*>(base_.dataTabs()->browser(PanelTab::FactSheet))->calls.endsWith("url about:blank"));

    base_.dataTabs()->openFichaIne();
    base_.dataTabs()->openPdm();
    // With no code, neither document action asks the opener to open anything.
    EXPECT_TRUE(opener_->opened.isEmpty());
}

} // namespace
