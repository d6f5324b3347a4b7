// Printing the current municipality's profile, or saving it as PDF.
#include "ui/main_window.h"

#include "core/report/municipal_profile.h"
#include "core/report/output_file.h"
#include "core/report/profile_cover.h"
#include "ui/error_report.h"

#include <QPrinter>
#include <QStatusBar>

namespace {

const char kNoMunicipality[] = "Elija primero un municipio: no hay perfil que imprimir.";

} // namespace

// The profile is built on first use with the program folder, then kept in profile_ and reused for
// every later print.
MunicipalProfile& MainWindow::profile()
{
    if (!profile_)
        profile_ = std::make_unique<MunicipalProfile>(programFolder());
    return *profile_;
}

void MainWindow::printProfile()
{
    if (!session_->isShown())
        return statusBar()->showMessage(QString::fromUtf8(kNoMunicipality));
    const QString code = session_->code();
    const QString name = session_->name();
    MunicipalProfile& document = profile();
    // The code is captured by value, so the preview keeps painting the municipality shown when
    // printing was asked for. The document is captured by reference into profile_, which the
    // window owns.
    const auto paint = [this, &document, code](QPrinter& printer) {
        reportingErrors(this, [&] {
            // A printer that writes to a file has its target checked with requireWritable before
            // painting; a printer with no file name skips the check.
            if (!printer.outputFileName().isEmpty())
                requireWritable(printer.outputFileName());
            document.paint(printer, code);
        });
    };
    const auto saveAsPdf = [this, &document, code, name] {
        const QString path = platform_.askSavePath(this, profileFileName(code, name));
        // An empty path from the dialog means nothing was chosen, and nothing is written.
        if (path.isEmpty())
            return;
        reportingErrors(this, [&] {
            document.writePdf(path, code);
            statusBar()->showMessage(QStringLiteral("Perfil guardado en %1").arg(path), 5000);
        });
    };
    platform_.showPrintPreview(this, QString::fromUtf8(kProfileTitle) + QStringLiteral(" - ") + name, paint, saveAsPdf);
}
