// ruvel-informe: the municipal report workbooks, without a window.
#include "core/records/data_folder.h"
#include "tools/informe/informe_options.h"
#include "core/report/municipal_report.h"
#include "tools/informe/progress_bar.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QTemporaryDir>
#include <cstdio>
#include <unistd.h>

namespace {

void complain(const QString& message)
{
    std::fprintf(stderr, "ruvel-informe: %s\n", qPrintable(message));
}

QString outputPath(const InformeOptions& options, const MunicipalityEntry& municipality, int reportCount)
{
    if (reportCount == 1 && options.output.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
        return options.output;
    return QDir(options.output).filePath(reportFileName(municipality));
}

int run(const InformeOptions& options)
{
    QList<MunicipalityEntry> directory;
    try {
        directory = readMunicipalityDirectory(options.dataFolder);
    } catch (const std::exception& error) {
        complain(QString::fromUtf8(error.what()));
        return 1;
    }
    QHash<QString, MunicipalityEntry> byCode;
    for (const MunicipalityEntry& entry : directory)
        byCode.insert(entry.code, entry);

    bool allWritten = true;
    QList<MunicipalityEntry> wanted;
    if (options.all)
        wanted = directory;
    for (const QString& code : options.codes) {
        if (byCode.contains(code)) {
            wanted.append(byCode.value(code));
        } else {
            complain(QStringLiteral("código desconocido: %1").arg(code));
            allWritten = false;
        }
    }
    const bool toFile = wanted.size() == 1 && options.output.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive);
    if (!wanted.isEmpty() && !toFile && !QDir().mkpath(options.output)) {
        complain(QStringLiteral("no se puede crear la carpeta %1").arg(options.output));
        return 1;
    }

    QTemporaryDir cache; // for the calendar page when the data folder is read-only
    ProgressBar progress(wanted.size(), wanted.size() > 1 && ::isatty(STDERR_FILENO) ? stderr : nullptr);
    for (const MunicipalityEntry& municipality : wanted) {
        const QString path = outputPath(options, municipality, wanted.size());
        try {
            writeMunicipalReport(options.dataFolder, municipality, path, cache.path(), options.dataFolderShared);
        } catch (const std::exception& error) {
            complain(QStringLiteral("%1 %2: %3").arg(municipality.code, municipality.name, QString::fromUtf8(error.what())));
            allWritten = false;
        }
        progress.advance();
    }
    progress.finish();
    return allWritten ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const InformeOptions options =
        parseInformeArguments(QCoreApplication::arguments().mid(1), locateDataFolder(QCoreApplication::applicationDirPath()));
    if (options.help) {
        std::fputs(kInformeUsage, stdout);
        return 0;
    }
    if (!options.error.isEmpty()) {
        complain(options.error);
        std::fputs(kInformeUsage, stderr);
        return 2;
    }
    return run(options);
}
