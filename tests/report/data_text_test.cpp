// Texts from a data file are data wherever they go: a spreadsheet would run a cell starting with
// "=", "+", "-" or "@", but the tab, the workbook and the printed sheet show each as written.
#include "core/report/sheet_painter.h"
#include "core/report/workbook_writer.h"
#include "core/sheets/sheet_model.h"
#include "tests/report/workbook_reader.h"
#include "tests/sheets/fake_panel_host.h"
#include "tests/sheets/record_fixture.h"

#include <gtest/gtest.h>

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTemporaryDir>

namespace {

// A paint device that keeps the texts drawn on it and draws nothing.
class TextRecorder : public QPaintDevice {
public:
    // Every string drawn through the engine below is appended here in drawing order.
    QStringList texts;
    // paintEngine is const, which is why engine_ is mutable.
    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    // Fixed sizes and a 96 dpi resolution let QPainter begin on this device; any metric not listed
    // falls back to QPaintDevice.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight: return 4000;
        case PdmWidthMM:
        case PdmHeightMM: return 1000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return QPaintDevice::metric(metric);
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        // Claiming every feature means QPainter hands text to drawTextItem instead of emulating it
        // with paths, so the text arrives readable.
        explicit Engine(QStringList& texts) : QPaintEngine(AllFeatures), texts_(texts) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        // Only text is kept; the other drawing calls do nothing.
        void drawTextItem(const QPointF&, const QTextItem& item) override { texts_ << item.text(); }
        Type type() const override { return User; }

    private:
        QStringList& texts_;
    };
    // engine_ binds to texts, which is declared first and so already constructed when this
    // initialiser runs.
    mutable Engine engine_{texts};
};

TEST(DataText, ShowsAsWrittenInTheTabTheWorkbookAndThePrintedSheet)
{
    // The contacts table shows fields 1 to 5 of the title record in row 4 and of the municipality's in row 5.
    const QStringList titles{"=1/0", "=B5", "+A1", "@SUM(B5:F5)", "=cmd|' /C calc'!A0"};
    const QStringList values{"=SUM(A1:Z1048576)", "=HYPERLINK(\"http://example.org\",\"x\")", "+1+1", "-2-A1", "@x"};
    ProgramFolder folder;
    fixture::RecordFileBuilder()
        .titles(QStringList{""} + titles)
        .record(QStringList{"010101"} + values)
        .writeTo(folder.file("bases/alcaldes.verid"));
    FakePanelHost host;
    host.folder = folder.path();
    host.load();
    const SheetModel& sheet = host.sheet(PanelTab::Contacts);

    struct Shown {
        CellRef cell;
        QString text;
    };
    QList<Shown> shown;
    for (int k = 0; k < 5; ++k) {
        // Fields 1 to 5 land in columns B to F; zero-based rows 3 and 4 are the table's rows 4 and
        // 5.
        shown.append({{1 + k, 3}, titles[k]});
        shown.append({{1 + k, 4}, values[k]});
    }

    for (const Shown& s : shown) {
        SCOPED_TRACE(s.text.toStdString());
        // The model must neither mark the cell as a formula nor change its text, both through
        // displayText and through the Qt DisplayRole.
        EXPECT_FALSE(sheet.isFormula(s.cell));
        EXPECT_EQ(sheet.displayText(s.cell), s.text);
        EXPECT_EQ(sheet.data(sheet.index(s.cell.row, s.cell.column), Qt::DisplayRole).toString(), s.text);
    }

    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("libro.xlsx"));
    writeWorkbook(path, {{QStringLiteral("Contactos Municipales"), &sheet}});
    // The workbook is read back as JSON, one object per sheet, with cells keyed by names such as
    // B4.
    const QJsonObject cells = readWorkbookBack(path)[0].toObject()["cells"].toObject();
    ASSERT_FALSE(cells.isEmpty());
    for (const Shown& s : shown) {
        // Column 1 becomes B, and zero-based row 3 becomes 4.
        const QString name = QString(QChar(u'A' + s.cell.column)) + QString::number(s.cell.row + 1);
        SCOPED_TRACE(name.toStdString());
        const QJsonObject cell = cells[name].toObject();
        // Each cell must come back with type "s", no formula, and its text unchanged.
        EXPECT_EQ(cell["type"].toString(), "s");
        EXPECT_TRUE(cell["formula"].isNull());
        EXPECT_EQ(cell["value"].toString(), s.text);
    }

    TextRecorder printed;
    {
        QPainter painter(&printed);
        // The inner block destroys the painter, which ends painting before the recorded texts are
        // read.
        paintSheet(painter, sheet, *usedRect(sheet), {0, 0}, 1);
    }
    // The texts are joined with newlines so each expected string can be found whole, even among
    // many drawn items.
    const QString drawn = printed.texts.join(u'\n');
    for (const Shown& s : shown)
        EXPECT_TRUE(drawn.contains(s.text)) << s.text.toStdString() << " not in:\n" << drawn.toStdString();
}

} // namespace
