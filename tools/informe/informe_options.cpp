#include "tools/informe/informe_options.h"

#include "core/records/data_folder.h"

#include <QRegularExpression>

// The help text kept beside the parser; it lists every option the loop below recognises, so a new
// option needs an entry in both places.
const char kInformeUsage[] =
    "Uso: ruvel-informe [--datos CARPETA] [--salida RUTA] CODIGO...\n"
    "     ruvel-informe [--datos CARPETA] [--salida CARPETA] --todos\n"
    "     ruvel-informe [--datos CARPETA] [--salida RUTA] --pdf (CODIGO... | --todos)\n"
    "     ruvel-informe [--datos CARPETA] --indicadores\n"
    "     ruvel-informe [--datos CARPETA] --indicador ID [--salida RANKING.xlsx] [--mapa MAPA.png [--tamano ANCHOxALTO]]\n"
    "\n"
    "Escribe las tablas de cada municipio en un libro de hoja de cálculo (.xlsx),\n"
    "con el mismo aspecto que en Ruvel: una hoja por pestaña con datos.\n"
    "Con --pdf, el perfil municipal en PDF (A4): ficha, mapas, tablas, gráficos y fuentes.\n"
    "Con --indicador, el ranking nacional de un indicador como libro y su mapa temático como imagen.\n"
    "\n"
    "  --datos CARPETA   carpeta de datos (la que contiene bases/); por omisión, la del programa\n"
    "  --salida RUTA     archivo .xlsx (o .pdf con --pdf) para un solo código, o carpeta;\n"
    "                    por omisión, la carpeta actual; las carpetas que falten se crean\n"
    "  --todos           todos los municipios de la capa de municipios\n"
    "  --pdf             el perfil municipal en PDF en lugar del libro\n"
    "  --indicadores     lista los indicadores: identificador, título y unidad\n"
    "  --indicador ID    el indicador del ranking (--salida) o del mapa (--mapa)\n"
    "  --mapa ARCHIVO    el mapa temático del país con su leyenda, en PNG; su carpeta se crea si falta\n"
    "  --tamano AxB      el tamaño del mapa en píxeles; por omisión, 1600x1200\n"
    "  -h, --ayuda       muestra esta ayuda (también --help)\n"
    "\n"
    "CODIGO es el código de seis cifras del municipio, por ejemplo 020101.\n";

InformeOptions parseInformeArguments(const QStringList& arguments, const DataFolder& programFolder)
{
    InformeOptions options;
    // The defaults are the program's own data folder and the current folder. outputGiven records
    // whether --salida replaced the "." default, because the value alone cannot tell.
    options.dataFolder = programFolder.path;
    options.output = QStringLiteral(".");
    bool outputGiven = false;
    QString size;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Takes the next word as the option's value and moves i past it, so a value is never read
        // as an option or a code. At the end of the list it sets error instead, and the check
        // after the branch returns.
        const auto value = [&](QString& target) {
            if (i + 1 >= arguments.size())
                options.error = QStringLiteral("falta el valor de %1").arg(argument);
            else
                target = arguments[++i];
        };
        if (argument == QLatin1String("--datos"))
            value(options.dataFolder);
        else if (argument == QLatin1String("--salida")) {
            value(options.output);
            outputGiven = true;
        }
        else if (argument == QLatin1String("--indicadores"))
            options.listIndicators = true;
        else if (argument == QLatin1String("--indicador"))
            value(options.indicator);
        else if (argument == QLatin1String("--mapa"))
            value(options.mapPath);
        else if (argument == QLatin1String("--tamano"))
            value(size);
        else if (argument == QLatin1String("--todos"))
            options.all = true;
        else if (argument == QLatin1String("--pdf"))
            options.pdf = true;
        else if (argument == QLatin1String("-h") || argument == QLatin1String("--ayuda")
                 || argument == QLatin1String("--help"))
            options.help = true;
        else if (argument.startsWith(QLatin1Char('-')))
            options.error = QStringLiteral("opción desconocida: %1").arg(argument);
        else
            options.codes.append(argument);
        // Returns at the first bad word, so an unknown option or a missing value is reported even
        // when -h is present too.
        if (!options.error.isEmpty())
            return options;
    }
    if (options.help)
        return options;
    const bool indicatorWork = options.listIndicators || !options.indicator.isEmpty() || !options.mapPath.isEmpty();
    if (indicatorWork) {
        // The indicator modes exclude the report options, and listing and a named indicator
        // exclude each other. --mapa needs an indicator. An indicator needs a ranking file, a map
        // or both, and the ranking file must end in .xlsx.
        if (options.all || !options.codes.isEmpty() || options.pdf)
            options.error = QStringLiteral("--indicadores e --indicador no admiten códigos, --todos ni --pdf");
        else if (options.listIndicators && !options.indicator.isEmpty())
            options.error = QStringLiteral("--indicadores no admite --indicador");
        else if (!options.listIndicators && options.indicator.isEmpty())
            options.error = QStringLiteral("--mapa necesita --indicador");
        else if (!options.indicator.isEmpty() && !outputGiven && options.mapPath.isEmpty())
            options.error = QStringLiteral("--indicador necesita --salida RANKING.xlsx o --mapa MAPA.png");
        else if (!options.indicator.isEmpty() && outputGiven
                 && !options.output.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
            options.error = QStringLiteral("--salida de un ranking es un archivo .xlsx");
        // In these modes the current-folder default does not apply: an empty output means --salida
        // was not given.
        if (!outputGiven)
            options.output.clear();
    } else if (!size.isEmpty()) {
        options.error = QStringLiteral("--tamano es para --mapa");
    }
    if (!size.isEmpty() && options.error.isEmpty()) {
        // Accepts x, × or X between the sides. "1600x1200" splits into two numbers, while "1600"
        // gives one part, leaves wide false and fails below.
        const QStringList sides = size.split(QRegularExpression(QStringLiteral("[x×X]")));
        bool wide = false, high = false;
        const int width = sides.size() == 2 ? sides[0].toInt(&wide) : 0;
        const int height = sides.size() == 2 ? sides[1].toInt(&high) : 0;
        // Both sides must parse and lie in 200..10000 inclusive; otherwise error is set and
        // mapSize keeps its default.
        if (!wide || !high || width < 200 || height < 200 || width > 10000 || height > 10000)
            options.error = QStringLiteral("--tamano espera ANCHOxALTO entre 200 y 10000 píxeles, por ejemplo 1600x1200");
        else
            options.mapSize = QSize(width, height);
    }
    if (indicatorWork || !options.error.isEmpty())
        return options;
    const bool manyReports = options.all || options.codes.size() > 1;
    const QString ownKind = options.pdf ? QStringLiteral(".pdf") : QStringLiteral(".xlsx");
    const QString otherKind = options.pdf ? QStringLiteral(".xlsx") : QStringLiteral(".pdf");
    // Either known extension counts as naming a file. With several reports, a path ending in the
    // other kind's extension is therefore rejected as a file rather than taken for a folder name.
    const bool namesFile = options.output.endsWith(ownKind, Qt::CaseInsensitive)
                           || options.output.endsWith(otherKind, Qt::CaseInsensitive);
    // For one code, --salida may be a file of the report's own kind or a folder. With --pdf,
    // "perfil.pdf" and "informes" pass while "perfil.xlsx" fails; a path with neither extension is
    // taken as a folder.
    if (options.all && !options.codes.isEmpty())
        options.error = QStringLiteral("--todos no admite códigos");
    else if (!options.all && options.codes.isEmpty())
        options.error = QStringLiteral("indique al menos un código o --todos");
    else if (manyReports && namesFile)
        options.error = QStringLiteral("con varios códigos o --todos, --salida es una carpeta, no el archivo «%1»")
                            .arg(options.output);
    else if (options.output.endsWith(otherKind, Qt::CaseInsensitive))
        options.error = QStringLiteral("--salida de %1 es un archivo %2 o una carpeta, no «%3»")
                            .arg(options.pdf ? QStringLiteral("--pdf") : QStringLiteral("un libro"), ownKind, options.output);
    return options;
}
