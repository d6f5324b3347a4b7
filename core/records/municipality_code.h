#pragma once

#include <QString>
#include <QUrl>

// The municipality code comes from the map's data. It names pages, documents
// and web addresses, so only a plain six-digit code may build them.
bool isSafeMunicipalityCode(const QString& code);

// What the document buttons may hand to the desktop: web pages and local PDF documents.
bool isOpenableWebAddress(const QUrl& address);
bool isOpenableLocalPdf(const QUrl& address);
