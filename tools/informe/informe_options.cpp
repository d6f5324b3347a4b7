#include "tools/informe/informe_options.h"

#include "core/records/data_folder.h"

const char kInformeUsage[] =
    "Uso: ruvel-informe [--datos CARPETA] [--salida RUTA] CODIGO...\n"
    "     ruvel-informe [--datos CARPETA] [--salida CARPETA] --todos\n"
    "\n"
    "Escribe las tablas de cada municipio en un libro de hoja de cálculo (.xlsx),\n"
    "con el mismo aspecto que en Ruvel: una hoja por pestaña con datos.\n"
    "\n"
    "  --datos CARPETA   carpeta de datos (la que contiene bases/); por omisión, la del programa\n"
    "  --salida RUTA     archivo .xlsx para un solo código, o carpeta de los libros;\n"
    "                    por omisión, la carpeta actual\n"
    "  --todos           todos los municipios de la capa de municipios\n"
    "  -h, --ayuda       muestra esta ayuda\n"
    "\n"
    "CODIGO es el código de seis cifras del municipio, por ejemplo 020101.\n";

InformeOptions parseInformeArguments(const QStringList& arguments, const DataFolder& programFolder)
{
    InformeOptions options;
    options.dataFolder = programFolder.path;
    options.dataFolderShared = programFolder.shared;
    options.output = QStringLiteral(".");
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const auto value = [&](QString& target) {
            if (i + 1 >= arguments.size())
                options.error = QStringLiteral("falta el valor de %1").arg(argument);
            else
                target = arguments[++i];
        };
        if (argument == QLatin1String("--datos")) {
            value(options.dataFolder);
            options.dataFolderShared = false;
        }
        else if (argument == QLatin1String("--salida"))
            value(options.output);
        else if (argument == QLatin1String("--todos"))
            options.all = true;
        else if (argument == QLatin1String("-h") || argument == QLatin1String("--ayuda"))
            options.help = true;
        else if (argument.startsWith(QLatin1Char('-')))
            options.error = QStringLiteral("opción desconocida: %1").arg(argument);
        else
            options.codes.append(argument);
        if (!options.error.isEmpty())
            return options;
    }
    if (options.help)
        return options;
    if (options.all && !options.codes.isEmpty())
        options.error = QStringLiteral("--todos no admite códigos");
    else if (!options.all && options.codes.isEmpty())
        options.error = QStringLiteral("indique al menos un código o --todos");
    return options;
}
