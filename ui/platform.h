#pragma once

#include <QUrl>
#include <functional>
#include <memory>

class QObject;
class QPrinter;
class QSettings;
class QWidget;
class BrowserWidget;

// Answers whether the machine reaches the Internet. Asynchronous, so the
// window never waits on the network.
class ConnectionProbe {
public:
    virtual ~ConnectionProbe() = default;
    // Calls done(connected) once, on the thread of context, unless context dies first.
    virtual void check(QObject* context, std::function<void(bool connected)> done) = 0;
};

// The desktop's "open" action for a web address or a local document; false when the desktop
// has no program for it.
class DocumentOpener {
public:
    virtual ~DocumentOpener() = default;
    virtual bool open(const QUrl& address) = 0;
};

// What the main window needs from the machine it runs on; tests replace each piece.
struct Platform {
    std::shared_ptr<ConnectionProbe> connection;
    std::shared_ptr<DocumentOpener> documents;
    std::function<BrowserWidget*(QWidget* parent)> makeBrowser;
    // Asks where to save a file, proposing a name; empty when the user cancels.
    std::function<QString(QWidget* parent, const QString& proposedName)> askSavePath;
    // A print preview of a document that paint draws on the printer it is given, with the
    // system's print dialog and a "Guardar como PDF" button that calls saveAsPdf.
    std::function<void(QWidget* parent, const QString& title, std::function<void(QPrinter&)> paint,
                       std::function<void()> saveAsPdf)>
        showPrintPreview;
    // Where the window keeps its place and last choices between sessions; none keeps nothing.
    std::shared_ptr<QSettings> settings;

    static Platform system();
};
