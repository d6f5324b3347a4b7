// Painting the agricultural table of one municipality onto A4 pages at 150 dpi, as the printed
// profile does: scaled to the width inside 15 mm margins, split between rows, title rows repeated.
#include "core/records/record_file.h"
#include "core/report/headless_panels.h"
#include "core/report/sheet_pages.h"
#include "core/report/sheet_painter.h"
#include "core/session/panel_loader.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

const QString kProgramFolder = QStringLiteral(RUVEL_BIN_DIR "/");
const QString kAgriculturalFile = kProgramFolder + QStringLiteral("bases/agricola.verid");
constexpr int kDpi = 150;
// Pixels per millimetre at 150 dpi, about 5.906, so A4's 210 x 297 mm rounds to a 1240 x 1754
// pixel page below.
constexpr double kMillimetre = kDpi / 25.4;

// The municipality with the most crops in the agricultural file: the longest table.
QString largestMunicipalityCode()
{
    RecordFile file(kAgriculturalFile);
    static const QRegularExpression code(QStringLiteral("\\d{6}"));
    QString largest;
    std::size_t mostItems = 0;
    // Every municipality record's items are counted. A later record replaces the kept one only
    // with strictly more items, so ties keep the earlier code, and a file with no municipality
    // record gives an empty code.
    for (int n = 2; n < file.recordCount(); ++n) {
        const QString key = file.read(n)[0];
        if (!key.contains(QStringLiteral("MUNICIPIO")))
            continue;
        const std::size_t items = file.ReadItemRecords(n).size();
        if (largest.isEmpty() || items > mostItems) {
            largest = code.match(key).captured();
            mostItems = items;
        }
    }
    return largest;
}

void BM_PaintAgriculturalTable(benchmark::State& state)
{
    if (!QFileInfo(kAgriculturalFile).isFile()) {
        state.SkipWithError("no sample data: build the target sample_data first");
        return;
    }
    // The panels are built and loaded once, before the timed loop, so only the splitting and the
    // painting are measured.
    HeadlessPanels panels(kProgramFolder, largestMunicipalityCode(), QStringLiteral("Municipio de prueba"));
    PanelLoader(panels).run();
    const SheetModel& sheet = panels.sheet(PanelTab::Agricultural);
    const std::optional<CellRect> used = usedRect(sheet);
    if (!used) {
        state.SkipWithError("the municipality has no agricultural table");
        return;
    }

    QImage page(qRound(210 * kMillimetre), qRound(297 * kMillimetre), QImage::Format_RGB32);
    // About 5906 dots per metre, so the image reports 150 dpi to the painter.
    page.setDotsPerMeterX(qRound(kDpi / 0.0254));
    page.setDotsPerMeterY(qRound(kDpi / 0.0254));
    const QRectF inside = QRectF(page.rect()).adjusted(15 * kMillimetre, 15 * kMillimetre, -15 * kMillimetre,
                                                       -15 * kMillimetre);
    // One factor serves both axes: the used cells' full width fills the width inside the margins,
    // and every height is scaled by the same number.
    const qreal scale = inside.width() / sheetPixelSize(sheet, *used).width();
    qsizetype pages = 0;
    for (auto _ : state) {
        const QList<SheetPage> split =
            splitIntoPages(sheet, {used->top, used->bottom}, 2, inside.height() / scale);
        for (const SheetPage& part : split) {
            page.fill(Qt::white);
            QPainter painter(&page);
            QPointF topLeft = inside.topLeft();
            // A page's title rows are painted first and its body rows beneath them, the top edge
            // moving down by each painted block's scaled height.
            for (const RowRange& rows : {part.titles, part.rows}) {
                if (rows.isEmpty())
                    continue;
                const CellRect cells{used->left, rows.first, used->right, rows.last};
                paintSheet(painter, sheet, cells, topLeft, scale);
                topLeft.ry() += sheetPixelSize(sheet, cells).height() * scale;
            }
        }
        pages = split.size();
        // Passing the pixels through DoNotOptimize keeps the painting from being dropped as
        // unused.
        benchmark::DoNotOptimize(page.constBits());
    }
    state.counters["rows"] = used->bottom - used->top + 1;
    state.counters["pages"] = double(pages);
}
BENCHMARK(BM_PaintAgriculturalTable)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // QPainter's text drawing needs a QGuiApplication to exist before any benchmark runs.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
