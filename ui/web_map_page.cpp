/*
 * Loads the web map page from the resources, and gives its base address and the script call that
 * centres it.
 */
#include "ui/web_map_page.h"

#include <QFile>

QString webMapPage()
{
    QFile page(QStringLiteral(":/web/web_map.html"));
    // An unreadable resource yields an empty page.
    if (!page.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(page.readAll());
}

QUrl webMapBaseAddress()
{
    return QUrl(QStringLiteral("qrc:/web/"));
}

QString gotoLatLngCall(double latitude, double longitude)
{
    // QString::asprintf formats in the C locale, independent of the user's.
    return QStringLiteral("GotoLatLng(%1,%2)")
        .arg(QString::asprintf("%4.4f", latitude), QString::asprintf("%4.4f", longitude));
}
