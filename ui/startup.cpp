/*
 * Runs the program from start to end: application names, icon, Spanish texts and number locale
 * first, then the single-instance lock, the splash while the main window is built, and the event
 * loop. A second start returns 0 after asking the running instance to come forward.
 */
#include "ui/startup.h"

#include "core/text/number_text.h"
#include "ui/artwork.h"
#include "ui/browser_engine_setup.h"
#include "ui/main_window.h"
#include "ui/splash.h"
#include "ui/single_instance.h"
#include "ui/spanish_translations.h"
#include "ui/termination.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QStandardPaths>
#include <QThread>
#include <memory>
#include <unistd.h>

namespace {

QString runtimeFolder()
{
    // An empty result means no runtime location was found; the temp folder then holds the lock
    // file and the socket.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? QDir::tempPath() : folder;
}

void bringToFront(QWidget* window)
{
    if (window->isMinimized())
        window->showMaximized();
    window->raise();
    window->activateWindow();
}

} // namespace

int runRuvel(int argc, char** argv, const StartupOptions& options)
{
    prepareBrowserEngine();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ruvel 2012"));
    QApplication::setApplicationVersion(QStringLiteral(RUVEL_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("ruvel"));
    QApplication::setWindowIcon(artwork::applicationIcon());
    installSpanishTranslations(app);
    // Numbers as Bolivia writes them, whatever the machine's language.
    QLocale::setDefault(programLocale());

    SingleInstance instance(runtimeFolder());
    // Returns before any window is made: a second start shows nothing, having already asked the
    // running one to raise its window.
    if (!instance.acquire())
        return 0;

    // Calibri is the program's face; Carlito has the same metrics and is free.
    QFont::insertSubstitution(QStringLiteral("Calibri"), QStringLiteral("Carlito"));
    quitOnTerminationSignals();

    std::unique_ptr<MainWindow> mainWindow;
    {
        std::unique_ptr<TPresentar> splash;
        try {
            splash = std::make_unique<TPresentar>();
            splash->show();
            splash->repaint();
            QApplication::processEvents();
            mainWindow = std::make_unique<MainWindow>(Platform::system());
            // The pause keeps the splash up for the option's time after the main window is ready;
            // the splash is destroyed when this block ends, before the main window shows.
            QThread::msleep(options.splashPauseMs);
        } catch (...) {
            splash.reset();
            throw;
        }
    }

    QObject::connect(&instance, &SingleInstance::raiseRequested, mainWindow.get(),
                     [window = mainWindow.get()] { bringToFront(window); });
    instance.listen();
    mainWindow->showMaximized();
    return app.exec();
}
