/*
 * Builds a short HTML page saying why a page could not be loaded. A reason chosen by failure kind,
 * the escaped address and a retry link are filled into a fixed template.
 */
#include "core/pages/load_failure_note.h"

namespace {

const char kPage[] = R"(<!DOCTYPE html>
<html lang="es"><head><meta charset="utf-8"><title>Página no disponible</title>
<style>
body { font-family: Calibri, Carlito, sans-serif; margin: 2em; color: #333; background: #f7f9f7; }
h1 { color: #2e7d32; font-size: 1.4em; margin-bottom: 0.4em; }
.address { color: #777; font-size: 0.9em; word-break: break-all; }
a { color: #1b5e20; font-weight: bold; }
</style></head>
<body>
<h1>No se pudo mostrar esta página</h1>
<p>%1</p>
<p class="address">%2</p>
<p><a href="%3">Reintentar</a></p>
</body></html>
)";

QString reason(LoadFailure failure, int httpStatus)
{
    // Unreachable, and any value not listed in the switch, falls through to the connection message
    // after it.
    switch (failure) {
    case LoadFailure::ServerError:
        // The status is shown as given, which is 0 when the caller passes none.
        return QStringLiteral("El servidor respondió con un error (%1). Inténtelo más tarde.").arg(httpStatus);
    case LoadFailure::MissingFile:
        return QStringLiteral("El archivo de esta página no está en la carpeta de datos del programa.");
    case LoadFailure::Unreachable:
        break;
    }
    return QStringLiteral("No hay conexión con el sitio. Revise la conexión a Internet; los datos de las demás "
                          "pestañas se pueden consultar sin ella.");
}

} // namespace

QString loadFailureNote(const QUrl& address, LoadFailure failure, int httpStatus)
{
    // Both forms go into HTML, so both are escaped. The display form is for reading, while the
    // encoded form keeps the address exact for the link's href.
    const QString shown = address.toDisplayString().toHtmlEscaped();
    const QString link = QString::fromUtf8(address.toEncoded()).toHtmlEscaped();
    // A single multi-argument arg() fills %1 to %3 at once, so a percent sign inside the reason or
    // the address is not substituted again.
    return QString::fromUtf8(kPage).arg(reason(failure, httpStatus), shown, link);
}
