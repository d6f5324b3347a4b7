// Drawing the municipality map at 1200 x 900 as the program draws it: detail layers by scale,
// the selected municipality's outline, labels, through the control's own redraw. Needs the
// sample data generated into the build folder.
#include "core/indicators/indicator_set.h"
#include "core/indicators/thematic_map.h"
#include "core/map/data_connection.h"
#include "core/map/layer_names.h"
#include "core/map/map_setup.h"
#include "core/map/navigation.h"
#include "ui/map_control.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>

#include <memory>

namespace {

// RUVEL_MAP_DATA is a build-time macro that names the folder holding the map files.
const QString kDataFolder = QStringLiteral(RUVEL_MAP_DATA);
const QSize kWindow(1200, 900);
const QString kSelected = QStringLiteral("Nuestra Señora de La Paz");
const QString kCity = QStringLiteral("La Paz"); // the zoomed drawings centre on its capital's point

// Every benchmark here calls this first and returns at once when municipios.shp is missing, so a
// run without data reports skips instead of failing.
bool haveData(benchmark::State& state)
{
    if (QFile::exists(kDataFolder + QStringLiteral("/municipios.shp")))
        return true;
    state.SkipWithError(qPrintable(QStringLiteral("no sample data in %1: build the sample_data target first").arg(kDataFolder)));
    return false;
}

long residentKilobytes()
{
    // Reads the second field of statm, the resident page count, and multiplies it by 4, treating
    // each page as 4 kB. It returns 0 when the file cannot be opened or has fewer than two fields.
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * 4 : 0;
}

// The map as the main window has it, with a municipality selected.
struct ProgramMap {
    MapControl map;
    // The centre of the capital named kCity; it keeps its default value if no capital's first
    // attribute matches.
    MapPoint city;

    // Builds the map with the window's own setup and highlights kSelected's polygon when the
    // search finds it, so the redraws include the selection outline.
    ProgramMap()
    {
        map.resize(kWindow);
        setUpMunicipalityMap(map.model(), kDataFolder);
        const auto found = map.model().layers()
                               .item(QString::fromLatin1(layer_names::Municipalities))
                               .featuresWhere(QStringLiteral("MUNICIPIO"), kSelected);
        if (!found.empty())
            map.setHighlight(found.front().polygon());
        const Dataset* capitals = map.model().layers().item(QString::fromLatin1(layer_names::Capitals)).dataset();
        for (const Feature& capital : capitals->features) {
            // When several capitals match, the last one wins.
            if (capital.attributes.value(0) == kCity)
                city = capital.shape->bounds().center();
        }
    }

    // The extent of a track bar position reached from the full extent, centred on the city.
    void zoomTo(int position)
    {
        // The start is the full extent fitted to the 1200 x 900 window.
        MapRectangle extent = Viewport(map.model().fullExtent(), QSizeF(kWindow)).extent();
        // At FullExtentPosition or above, the fitted full extent is used unchanged.
        if (position < navigation::FullExtentPosition) {
            const MapPoint centre = city;
            const double halfWidth = extent.width() / 2, halfHeight = extent.height() / 2;
            extent = MapRectangle(centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth, centre.y + halfHeight);
            // Each step below full extent halves the scale. For example, with full extent at
            // position 9, position 6 gives 1 << 3 = 8, so the extent around the city is scaled by
            // 1/8.
            extent.scale(1.0 / (1 << (navigation::FullExtentPosition - position)));
        }
        map.setExtent(extent);
        // processing events here lets the control handle the new extent before any timed loop
        // starts.
        QCoreApplication::processEvents();
    }
};

// Compares the bytes the five datasets report for themselves with the growth in resident memory
// while they load. The vector keeps every dataset alive until the second reading.
void BM_LayerMemory(benchmark::State& state)
{
    if (!haveData(state))
        return;
    const char* names[] = {layer_names::Municipalities, layer_names::Roads, layer_names::MinorRivers,
                           layer_names::Towns, layer_names::Capitals};
    for (auto _ : state) {
        const long before = residentKilobytes();
        DataConnection connection;
        connection.setDatabase(kDataFolder);
        connection.connect();
        std::vector<std::shared_ptr<const Dataset>> layers;
        std::size_t bytes = 0;
        for (const char* name : names) {
            layers.push_back(connection.findDataset(QString::fromLatin1(name)));
            bytes += layers.back()->memoryBytes();
        }
        // held_MB counts 1e6 bytes per MB, and rss_growth_MB divides kilobytes by 1e3, so the two
        // counters use the same unit.
        state.counters["held_MB"] = bytes / 1e6;
        state.counters["rss_growth_MB"] = (residentKilobytes() - before) / 1e3;
    }
}
BENCHMARK(BM_LayerMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// Arg: the track bar position; 9 is the full extent, lower ones zoom on La Paz.
void BM_Redraw(benchmark::State& state)
{
    if (!haveData(state))
        return;
    ProgramMap program;
    program.zoomTo(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // processEvents runs any drawing the refresh left pending, so that drawing is timed as
        // well.
        program.map.refresh();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_Redraw)->Arg(9)->Arg(6)->Arg(3)->Arg(0)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same redraws with the municipalities coloured by an indicator (extreme events, quantiles).
void BM_ThematicRedraw(benchmark::State& state)
{
    if (!haveData(state))
        return;
    ProgramMap program;
    // The indicators and the municipality directory are read from the parent of the map data
    // folder.
    const QString folder = QFileInfo(kDataFolder).path();
    IndicatorSet& indicators = folderIndicators(folder);
    const QList<MunicipalityEntry> municipalities = readMunicipalityDirectory(folder);
    const Indicator indicator = *indicators.find(QStringLiteral("eventos_extremos"));
    showThematicMap(program.map.model(), buildThematicMap(indicator, municipalities,
                                                          indicators.values(indicator, municipalities),
                                                          ClassMethod::Quantiles));
    program.zoomTo(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        program.map.refresh();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_ThematicRedraw)->Arg(9)->Arg(6)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One frame of a drag: the last drawing moved under the pointer and painted.
void BM_DragPanFrame(benchmark::State& state)
{
    if (!haveData(state))
        return;
    ProgramMap program;
    program.zoomTo(5);
    // Connecting pan() to mousePressed means the synthetic press below calls pan() before the
    // moves begin.
    QObject::connect(&program.map, &MapControl::mousePressed, &program.map, [&] { program.map.pan(); });
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), QPointF(at), Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&program.map, &event);
    };
    send(QEvent::MouseButtonPress, {600, 450}, Qt::LeftButton);
    QImage frame(kWindow, QImage::Format_ARGB32_Premultiplied);
    int step = 0;
    for (auto _ : state) {
        // step % 200 - 100 runs from -100 to 99 and step % 120 - 60 from -60 to 59, so the pointer
        // keeps wandering around the press point at 600, 450.
        send(QEvent::MouseMove, {600 + (step % 200) - 100, 450 + (step % 120) - 60}, Qt::LeftButton);
        program.map.render(&frame);
        ++step;
    }
    // The release comes after the timed loop, so ending the drag is not measured.
    send(QEvent::MouseButtonRelease, {600, 450}, Qt::NoButton);
}
BENCHMARK(BM_DragPanFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    // Without a platform chosen by the caller, the offscreen platform is used, so the benchmarks
    // run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
