// ruvel-informe: the municipal report workbooks, without a window.
#include "core/indicators/indicator_set.h"
#include "core/indicators/national_picture.h"
#include "core/indicators/legend_place.h"
#include "core/indicators/thematic_map.h"
#include "core/map/map_model.h"
#include "core/map/map_setup.h"
#include "core/records/data_folder.h"
#include "core/report/municipal_profile.h"
#include "core/report/municipal_report.h"
#include "core/report/output_file.h"
#include "core/report/ranking_workbook.h"
#include "core/text/number_text.h"
#include "tools/informe/informe_options.h"
#include "tools/informe/progress_bar.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <unistd.h>

namespace {

void complain(const QString& message)
{
    // Every message goes to stderr with the tool's name in front, keeping stdout for listings and
    // usage.
    std::fprintf(stderr, "ruvel-informe: %s\n", qPrintable(message));
}

QString fileExtension(const InformeOptions& options)
{
    return options.pdf ? QStringLiteral(".pdf") : QStringLiteral(".xlsx");
}

// With one report and an output ending in the format's extension, output names the file itself.
// Otherwise it is a folder and each file is named from the municipality. For example, one code
// with output informe.xlsx writes informe.xlsx, while two codes with output informes write two
// files inside informes.
QString outputPath(const InformeOptions& options, const MunicipalityEntry& municipality, int reportCount)
{
    if (reportCount == 1 && options.output.endsWith(fileExtension(options), Qt::CaseInsensitive))
        return options.output;
    return QDir(options.output).filePath(options.pdf ? profileFileName(municipality.code, municipality.name)
                                                     : reportFileName(municipality));
}

void listIndicators(IndicatorSet& indicators, FILE* out)
{
    // One line per indicator: id, title and unit, separated by tabs.
    for (const Indicator& indicator : indicators.indicators())
        std::fprintf(out, "%s\t%s\t%s\n", qPrintable(indicator.id), qPrintable(indicator.title), qPrintable(indicator.unit));
}

// The folder a file goes in, made when missing; the file itself must be writable.
void prepareFile(const QString& path)
{
    makeFolder(QFileInfo(path).absolutePath());
    requireWritable(path);
}

// The whole country coloured by the indicator, with its legend.
// Throws std::runtime_error, naming the file, when it cannot be written.
void writeThematicMap(const InformeOptions& options, const ThematicMap& thematic)
{
    // The path is checked before the map layer is read, so an unwritable file fails before any
    // drawing.
    prepareFile(options.mapPath);
    MapModel map;
    map.setSize(options.mapSize);
    if (!setUpMunicipalityMap(map, QDir(options.dataFolder).filePath(QStringLiteral("bases"))))
        throw std::runtime_error(
            cannotWriteMessage(options.mapPath, QStringLiteral("no se pudo leer la capa de municipios")).toStdString());
    showThematicMap(map, thematic);
    // The legend goes where it hides least of the country; the map is drawn again with no label under it.
    const qreal margin = 16;
    // The first render, with labels, is what chooseLegendPlace weighs, keeping 16 pixels from the
    // edges. The chosen box is then kept free of labels and the map drawn a second time before the
    // legend is painted on it.
    const LegendPlace place =
        chooseLegendPlace(legendSize(thematic), QRectF(QPointF(), QSizeF(map.size())), {}, renderMapImage(map), {}, margin);
    map.setLabelsKeptClear({place.box});
    QImage image = renderMapImage(map);
    QPainter painter(&image);
    drawLegend(painter, thematic, place.box.topLeft());
    painter.end();
    if (!image.save(options.mapPath, "PNG"))
        throw std::runtime_error(cannotWriteMessage(options.mapPath, QStringLiteral("no se pudo guardar la imagen")).toStdString());
}

// Handles indicator mode: it lists the indicators, or builds the national picture with quantile
// classes and writes the ranking workbook and the map, whichever were asked for. Each output fails
// on its own, so a failed workbook still lets the map be tried. The result is 1 if either failed
// or the data folder could not be read.
int runIndicator(const InformeOptions& options)
{
    try {
        const QList<MunicipalityEntry> municipalities = readMunicipalityDirectory(options.dataFolder);
        IndicatorSet& indicators = folderIndicators(options.dataFolder);
        if (options.listIndicators) {
            listIndicators(indicators, stdout);
            return 0;
        }
        const std::optional<NationalPicture> picture
            = nationalPicture(indicators, options.indicator, municipalities, ClassMethod::Quantiles);
        // An unknown id lists the valid ones on stderr and gives 1.
        if (!picture) {
            complain(QStringLiteral("indicador desconocido: %1; los indicadores son:").arg(options.indicator));
            listIndicators(indicators, stderr);
            return 1;
        }
        bool written = true;
        if (!options.output.isEmpty()) {
            try {
                prepareFile(options.output);
                writeRankingWorkbook(options.output, picture->indicator, picture->ranking);
            } catch (const std::exception& error) {
                complain(QString::fromUtf8(error.what()));
                written = false;
            }
        }
        if (!options.mapPath.isEmpty()) {
            try {
                writeThematicMap(options, picture->map);
            } catch (const std::exception& error) {
                complain(QString::fromUtf8(error.what()));
                written = false;
            }
        }
        return written ? 0 : 1;
    } catch (const std::exception& error) {
        complain(QString::fromUtf8(error.what()));
        return 1;
    }
}

int run(const InformeOptions& options)
{
    // Listing or naming an indicator switches to indicator mode. Otherwise municipal reports are
    // written.
    if (options.listIndicators || !options.indicator.isEmpty())
        return runIndicator(options);
    QList<MunicipalityEntry> directory;
    try {
        directory = readMunicipalityDirectory(options.dataFolder);
    } catch (const std::exception& error) {
        complain(QString::fromUtf8(error.what()));
        return 1;
    }
    // Lookup by code. If the directory holds the same code twice, QHash::insert keeps the last
    // entry.
    QHash<QString, MunicipalityEntry> byCode;
    for (const MunicipalityEntry& entry : directory)
        byCode.insert(entry.code, entry);

    bool allWritten = true;
    QList<MunicipalityEntry> wanted;
    // With --all, any codes also given are added after the whole directory.
    if (options.all)
        wanted = directory;
    for (const QString& code : options.codes) {
        if (byCode.contains(code)) {
            wanted.append(byCode.value(code));
        } else {
            complain(QStringLiteral("código desconocido: %1").arg(code));
            // An unknown code is reported and the known ones are still written, but the exit code
            // becomes 1.
            allWritten = false;
        }
    }
    // Same rule as outputPath: a single report whose output ends in the format's extension is a
    // file, and its folder is made instead.
    const bool toFile = wanted.size() == 1 && options.output.endsWith(fileExtension(options), Qt::CaseInsensitive);
    if (!wanted.isEmpty()) {
        try {
            // The folder is made once, before any report, and only when there is something to
            // write.
            makeFolder(toFile ? QFileInfo(options.output).absolutePath() : options.output);
        } catch (const std::exception& error) {
            complain(QString::fromUtf8(error.what()));
            return 1;
        }
    }

    std::unique_ptr<MunicipalProfile> profile;
    // The PDF profile is built once, reads the data folder, and is reused for every municipality.
    // Spreadsheet reports need none.
    if (options.pdf && !wanted.isEmpty()) {
        try {
            profile = std::make_unique<MunicipalProfile>(options.dataFolder);
        } catch (const std::exception& error) {
            complain(QString::fromUtf8(error.what()));
            return 1;
        }
    }
    // The bar is drawn only for more than one report and only when stderr is a terminal. Otherwise
    // it gets no stream.
    ProgressBar progress(wanted.size(), wanted.size() > 1 && ::isatty(STDERR_FILENO) ? stderr : nullptr);
    for (const MunicipalityEntry& municipality : wanted) {
        const QString path = outputPath(options, municipality, wanted.size());
        try {
            if (profile)
                profile->writePdf(path, municipality.code);
            else
                writeMunicipalReport(options.dataFolder, municipality, path);
        } catch (const std::exception& error) {
            // Each failure names the municipality by code and name, and the loop goes on with the
            // rest.
            complain(QStringLiteral("%1 %2: %3").arg(municipality.code, municipality.name, QString::fromUtf8(error.what())));
            allWritten = false;
        }
        progress.advance();
    }
    progress.finish();
    return allWritten ? 0 : 1;
}

} // namespace

// Exit codes: 0 when all was written, 1 when any work failed, 2 for bad arguments.
int main(int argc, char** argv)
{
    // Maps and legends are drawn with fonts, which need a GUI application: one that never shows
    // anything, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // That warning tells of a runtime folder a tool that opens no window never uses.
    static const QtMessageHandler defaultHandler = qInstallMessageHandler(nullptr);
    // Only messages starting with that warning are dropped; all others reach Qt's default handler.
    // The default handler is kept in a static local so this lambda, which captures nothing, can
    // still call it.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (!message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
            defaultHandler(type, context, message);
    });
    // Made after QT_QPA_PLATFORM is set, so the offscreen platform is the one it loads.
    QGuiApplication app(argc, argv);
    // The program's locale becomes the default for every number formatted afterwards.
    QLocale::setDefault(programLocale());
    // Calibri is the tables' face; Carlito has its metrics and is free to embed.
    QFont::insertSubstitution(QStringLiteral("Calibri"), QStringLiteral("Carlito"));
    // The program name is dropped from the arguments. The data folder is first looked for relative
    // to the executable's own folder.
    const InformeOptions options =
        parseInformeArguments(QCoreApplication::arguments().mid(1), locateDataFolder(QCoreApplication::applicationDirPath()));
    if (options.help) {
        std::fputs(kInformeUsage, stdout);
        return 0;
    }
    if (!options.error.isEmpty()) {
        complain(options.error);
        std::fputs(kInformeUsage, stderr);
        // A usage error prints the usage to stderr and exits with 2, apart from the 1 used for
        // failed work.
        return 2;
    }
    return run(options);
}
