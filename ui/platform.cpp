#include "ui/platform.h"

#include "ui/connection_check.h"
#include "ui/web_engine_browser.h"
#include "core/session/web_addresses.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace {

class DesktopOpener : public DocumentOpener {
public:
    void open(const QUrl& address) override { QDesktopServices::openUrl(address); }
};

} // namespace

Platform Platform::system()
{
    return Platform{
        std::make_shared<TcpConnectionProbe>(QString::fromLatin1(web_addresses::kFactSheetHost), 443, 2000),
        std::make_shared<DesktopOpener>(),
        [](QWidget* parent) -> BrowserWidget* { return new WebEngineBrowser(parent); },
        [](QWidget* parent, const QString& proposedName) {
            const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
            return QFileDialog::getSaveFileName(parent, QStringLiteral("Guardar las tablas del municipio"),
                                                QDir(folder).filePath(proposedName),
                                                QStringLiteral("Libro de hoja de cálculo (*.xlsx)"));
        },
    };
}
