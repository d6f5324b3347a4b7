/*
 * Checks whether values taken from map data or document links are fit to build pages or to be
 * handed to the desktop.
 */
#include "core/records/municipality_code.h"

#include <QFileInfo>

bool isSafeMunicipalityCode(const QString& code)
{
    // The length must be exactly six, so "12345" fails here.
    if (code.size() != 6)
        return false;
    for (const QChar c : code)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

bool isOpenableWebAddress(const QUrl& address)
{
    const QString scheme = address.scheme().toLower();
    return address.isValid() && !address.host().isEmpty() && (scheme == u"https" || scheme == u"http");
}

bool isOpenableLocalPdf(const QUrl& address)
{
    // The suffix test ignores case, so "informe.PDF" is accepted.
    return address.isValid() && address.isLocalFile() &&
           QFileInfo(address.toLocalFile()).suffix().compare(u"pdf", Qt::CaseInsensitive) == 0;
}
