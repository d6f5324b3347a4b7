// Build tool: writes the program's icon at the sizes the desktop's icon theme asks for.
#include "ui/artwork.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "uso: ruvel-icons CARPETA TAMAÑO...\n");
        return 2;
    }
    const QDir folder(arguments[1]);
    for (const QString& size : arguments.mid(2)) {
        const QString path = folder.filePath(QStringLiteral("ruvel-%1.png").arg(size));
        if (!artwork::applicationImage(size.toInt()).save(path)) {
            std::fprintf(stderr, "no se puede escribir %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
