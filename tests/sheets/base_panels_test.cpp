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

class BasePanelsTest : public ::testing::Test {
protected:
    BasePanelsTest() : opener_(std::make_shared<RecordingOpener>()), base_(fakePlatform(
                                                                          std::make_shared<FixedConnectionProbe>(true), opener_))
    {
        base_.setProgramFolder(folder_.path());
        base_.resize(1200, 700);
        base_.dataTabs()->cxPageControl1->setCurrentWidget(base_.dataTabs()->cxTabSheet2);
    }

    bool menuOpensOn(SheetGrid* grid, Qt::MouseButton button)
    {
        base_.dataTabs()->PopupMenu1->hide();
        QTest::mousePress(grid->viewport(), button, {}, QPoint(100, 40));
        const bool open = base_.dataTabs()->PopupMenu1->isVisible();
        base_.dataTabs()->PopupMenu1->hide();
        return open;
    }

    ProgramFolder folder_;
    std::shared_ptr<RecordingOpener> opener_;
    TBase base_;
};

TEST_F(BasePanelsTest, OpensTheCopyMenuOnRightPressesOverTheTwoSheets)
{
    ModalWatcher watcher; // the fixture folder has no map: the window reports it
    base_.show();
    for (QWidget* page : {base_.dataTabs()->cxTabSheet2, base_.dataTabs()->cxTabSheet3, base_.dataTabs()->cxTabSheet6})
        base_.setTabSheetVisible(page, true);
    base_.dataTabs()->cxPageControl1->setCurrentWidget(base_.dataTabs()->cxTabSheet6);
    EXPECT_TRUE(menuOpensOn(base_.dataTabs()->cxSpreadSheet6, Qt::RightButton));
    EXPECT_FALSE(menuOpensOn(base_.dataTabs()->cxSpreadSheet6, Qt::LeftButton));
    EXPECT_FALSE(menuOpensOn(base_.dataTabs()->cxSpreadSheet6, Qt::MiddleButton));
    base_.dataTabs()->cxPageControl1->setCurrentWidget(base_.dataTabs()->cxTabSheet2);
    EXPECT_TRUE(menuOpensOn(base_.dataTabs()->cxSpreadSheet2, Qt::RightButton));
    base_.dataTabs()->cxPageControl1->setCurrentWidget(base_.dataTabs()->cxTabSheet3);
    EXPECT_FALSE(menuOpensOn(base_.dataTabs()->cxSpreadSheet3, Qt::RightButton));
}

TEST_F(BasePanelsTest, CopyTakesTheSelectionOfTheSheetWhoseMenuWasOpened)
{
    ModalWatcher watcher; // the fixture folder has no map: the window reports it
    SheetModel& agricultural = base_.dataTabs()->cxSpreadSheet2->sheet();
    agricultural.setLocale(QLocale::c());
    agricultural.setText({1, 1}, QStringLiteral("Municipio Sucre"));
    agricultural.merge({1, 1, 5, 1});
    agricultural.setText({1, 2}, QStringLiteral("Producto"));
    agricultural.setText({2, 2}, QStringLiteral("Superficie"));
    agricultural.setText({3, 2}, QStringLiteral("Rendimiento"));
    agricultural.setText({4, 2}, QStringLiteral("no copiado"));
    agricultural.setText({1, 3}, QStringLiteral("TOTALES"));
    agricultural.setText({2, 3}, QStringLiteral("1500"));
    agricultural.setNumberFormat({2, 3}, NumberFormat::WholeNumber);
    agricultural.setText({3, 3}, QStringLiteral("2.5"));
    agricultural.setNumberFormat({3, 3}, NumberFormat::TwoDecimals);
    SheetModel& contacts = base_.dataTabs()->cxSpreadSheet6->sheet();
    contacts.setText({1, 1}, QStringLiteral("Municipio Sucre"));
    contacts.merge({1, 1, 5, 1});
    contacts.setText({1, 3}, QStringLiteral("ALCALDE"));
    contacts.setText({2, 3}, QStringLiteral("CORREO"));
    contacts.setText({1, 4}, QStringLiteral("Juana Pérez"));
    contacts.setText({2, 4}, QStringLiteral("alcaldia@sucre.bo"));
    base_.show();
    for (QWidget* page : {base_.dataTabs()->cxTabSheet2, base_.dataTabs()->cxTabSheet6})
        base_.setTabSheetVisible(page, true);

    struct Case {
        const char* name;
        SheetGrid* grid;
        QWidget* page;
        std::optional<CellRect> selected; // before the right press
        CellRef pressed;                  // where the right button goes down
        QByteArray copied;
    };
    const Case cases[] = {
        {"agricultural, a block selected, pressed inside it", base_.dataTabs()->cxSpreadSheet2,
            base_.dataTabs()->cxTabSheet2, CellRect {1, 2, 2, 3}, {2, 3}, "Producto\tSuperficie\r\nTOTALES\t1,500\r\n"},
        {"contacts, a block selected, pressed inside it", base_.dataTabs()->cxSpreadSheet6,
            base_.dataTabs()->cxTabSheet6, CellRect {1, 3, 2, 4}, {1, 4},
            "ALCALDE\tCORREO\r\nJuana Pérez\talcaldia@sucre.bo\r\n"},
        {"contacts, pressed outside the selection", base_.dataTabs()->cxSpreadSheet6, base_.dataTabs()->cxTabSheet6,
            CellRect {1, 3, 1, 3}, {2, 4}, "alcaldia@sucre.bo\r\n"},
        {"contacts, nothing selected", base_.dataTabs()->cxSpreadSheet6, base_.dataTabs()->cxTabSheet6, std::nullopt,
            {}, "Municipio Sucre\t\t\r\n\t\t\r\nALCALDE\tCORREO\t\r\n"},
        {"agricultural, nothing selected", base_.dataTabs()->cxSpreadSheet2, base_.dataTabs()->cxTabSheet2,
            std::nullopt, {}, "Municipio Sucre\t\t\r\nProducto\tSuperficie\tRendimiento\r\nTOTALES\t1,500\t2.50\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        base_.dataTabs()->cxPageControl1->setCurrentWidget(c.page);
        c.grid->clearSelection();
        if (c.selected) {
            const SheetModel& sheet = c.grid->sheet();
            c.grid->selectionModel()->select(QItemSelection(sheet.index(c.selected->top, c.selected->left),
                                                            sheet.index(c.selected->bottom, c.selected->right)),
                                             QItemSelectionModel::ClearAndSelect);
            const QPoint at = c.grid->visualRect(sheet.index(c.pressed.row, c.pressed.column)).center();
            QTest::mousePress(c.grid->viewport(), Qt::RightButton, {}, at);
            QTest::mouseRelease(c.grid->viewport(), Qt::RightButton, {}, at);
        } else if (c.grid == base_.dataTabs()->cxSpreadSheet2) {
            base_.dataTabs()->cxSpreadSheet2MouseDown(Qt::RightButton);
        } else {
            base_.dataTabs()->cxSpreadSheet6MouseDown(Qt::RightButton);
        }
        ASSERT_TRUE(base_.dataTabs()->PopupMenu1->isVisible());
        base_.dataTabs()->Copiar1->trigger();
        base_.dataTabs()->PopupMenu1->hide();
        EXPECT_EQ(QApplication::clipboard()->mimeData()->data("text/plain"), c.copied);
    }
}

TEST_F(BasePanelsTest, LoadsThePanelsIntoTheWindow)
{
    // Until a selection sets a code the loader builds nothing from it, yet runs every table step.
    fixture::RecordFileBuilder().titles({"t"}).record({"010101"}).writeTo(folder_.file("bases/alcaldes.verid"));
    base_.setTabSheetVisible(base_.dataTabs()->cxTabSheet6, true);
    base_.setTabSheetVisible(base_.dataTabs()->cxTabSheet5, true);
    base_.mapPanel()->cxButton14->show();

    base_.dataTabs()->LoadPanels();

    EXPECT_FALSE(base_.isTabSheetVisible(base_.dataTabs()->cxTabSheet6));
    EXPECT_FALSE(base_.isTabSheetVisible(base_.dataTabs()->cxTabSheet5));
    EXPECT_TRUE(base_.mapPanel()->cxButton14->isHidden());
    EXPECT_EQ(base_.dataTabs()->cxPageControl1->currentWidget(), base_.dataTabs()->cxTabSheet1);
    EXPECT_TRUE(static_cast<RecordingBrowser*>(base_.dataTabs()->WebBrowser1)->calls.endsWith("url about:blank"));

    base_.dataTabs()->cxButton13Click();
    base_.dataTabs()->cxButton14Click();
    EXPECT_TRUE(opener_->opened.isEmpty());
}

} // namespace
