/*
 * Installs each of Qt's Spanish catalogues that loads from Qt's translations folder, and counts
 * them.
 */
#include "ui/spanish_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

const char* const kCatalogues[] = {"qtbase_es", "qtwebengine_es"};

} // namespace

int installSpanishTranslations(QCoreApplication& app)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    int loaded = 0;
    for (const char* catalogue : kCatalogues) {
        // Owned by the application, so an installed one lives as long as it; one that fails to
        // load or install is deleted at once.
        auto* translator = new QTranslator(&app);
        if (translator->load(QString::fromLatin1(catalogue), folder) && QCoreApplication::installTranslator(translator))
            ++loaded;
        else
            delete translator;
    }
    return loaded;
}
