#include "generator.h"

#include <gdal_priv.h>

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QHashFunctions>

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    // Qt's hashes are seeded at random per process, and the PDF writer emits its fonts in hash
    // order; a fixed seed makes equal documents equal files.
    QHashSeed::setDeterministicGlobalSeed();
    // A tool that never opens a window: paint off screen unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName("ruvel-sample-data");

    QCommandLineParser parser;
    parser.setApplicationDescription("Builds Ruvel's sample data folders (bases, clima, calendarios, pdms, LEEME.md).");
    parser.addHelpOption();
    parser.addPositionalArgument("source", "The sample_data folder of the source tree (with geodata/ and assets/).");
    parser.addPositionalArgument("output", "The folder to write into, normally the program's folder.");
    const QCommandLineOption report("report", "Lists the municipalities each record file leaves out on purpose.");
    parser.addOption(report);
    parser.process(app);
    if (parser.positionalArguments().size() != 2)
        parser.showHelp(2);

    GDALAllRegister();
    try {
        QTextStream out(stdout);
        sample_data::generate(parser.positionalArguments()[0], parser.positionalArguments()[1],
                              parser.isSet(report) ? &out : nullptr);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ruvel-sample-data: %s\n", e.what());
        return 1;
    }
    return 0;
}
