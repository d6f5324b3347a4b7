/*
 * Builds the desktop Platform from these pieces: a TCP probe of the fact-sheet host's port 443,
 * the desktop's URL handler, a web-engine browser factory, a save dialog that remembers its last
 * folder, and the Qt print preview. One QSettings store is shared by the save-dialog lambda and
 * the returned Platform. As a result, the remembered folder and the window's other saved choices
 * land in the same place.
 */
#include "ui/platform.h"

#include "ui/connection_check.h"
#include "ui/web_engine_browser.h"
#include "core/session/web_addresses.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QToolBar>

namespace {

const char kSaveFolderKey[] = "guardar/carpeta";

class DesktopOpener : public DocumentOpener {
public:
    bool open(const QUrl& address) override { return QDesktopServices::openUrl(address); }
};

// The lambdas capture paint and saveAsPdf by reference. exec() runs the dialog to completion
// inside this call, so both objects still exist whenever either lambda runs.
void showSystemPrintPreview(QWidget* parent, const QString& title, std::function<void(QPrinter&)> paint,
                            std::function<void()> saveAsPdf)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(title);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* target) { paint(*target); });
    // Looks up the preview dialog's own toolbar. If no toolbar is found, no save button is added,
    // but the preview still opens.
    if (auto* tools = preview.findChild<QToolBar*>()) {
        tools->addSeparator();
        QAction* save = tools->addAction(QStringLiteral("Guardar como PDF"));
        save->setObjectName(QStringLiteral("GuardarComoPdf"));
        QObject::connect(save, &QAction::triggered, &preview, [&] { saveAsPdf(); });
    }
    preview.resize(900, 1000);
    preview.exec();
}

} // namespace

Platform Platform::system()
{
    auto settings = std::make_shared<QSettings>(QStringLiteral("Ruvel"), QStringLiteral("Ruvel"));
    return Platform{
        std::make_shared<TcpConnectionProbe>(QString::fromLatin1(web_addresses::kFactSheetHost), 443, 2000),
        std::make_shared<DesktopOpener>(),
        [](QWidget* parent) -> BrowserWidget* { return new WebEngineBrowser(parent); },
        [settings](QWidget* parent, const QString& proposedName) {
            // Opens in the folder of the last confirmed save or, when none is stored yet, in the
            // user's Documents folder.
            const QString folder = settings->value(QString::fromLatin1(kSaveFolderKey),
                                                   QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                       .toString();
            // The proposed name's extension picks the title and file filter: "report.pdf" gets the
            // PDF filter, while "report.xlsx" or any other name gets the spreadsheet filter.
            const bool pdf = proposedName.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
            const QString path = QFileDialog::getSaveFileName(
                parent, pdf ? QStringLiteral("Guardar el perfil del municipio") : QStringLiteral("Guardar como libro"),
                QDir(folder).filePath(proposedName),
                pdf ? QStringLiteral("Documento PDF (*.pdf)") : QStringLiteral("Libro de hoja de cálculo (*.xlsx)"));
            // Only a confirmed path updates the remembered folder. Cancelling leaves the folder as
            // it was and returns the empty path.
            if (!path.isEmpty())
                settings->setValue(QString::fromLatin1(kSaveFolderKey), QFileInfo(path).absolutePath());
            return path;
        },
        showSystemPrintPreview,
        settings,
    };
}
