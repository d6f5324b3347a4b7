#pragma once

#include <QString>
#include <exception>

class QWidget;

// Qt lets no exception cross its event loop, so every handler runs through
// reportingErrors: an error ends the handler, is shown in a message box, and
// the program goes on with the next event.
void showErrorReport(QWidget* parent, const QString& message);

template <class Handler>
void reportingErrors(QWidget* parent, Handler&& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        showErrorReport(parent, QString::fromUtf8(error.what()));
    } catch (...) {
        showErrorReport(parent, QStringLiteral("Error desconocido."));
    }
}
