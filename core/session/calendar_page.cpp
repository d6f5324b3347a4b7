/*
 * Builds the HTML page that shows a calendar image, referring to it by file name relative to the
 * page's base address. When the PNG states a crop column width inside the image, a second copy of
 * the image is clipped to that width and kept stuck to the left edge over the first; otherwise the
 * page holds the plain image.
 */
#include "core/session/calendar_page.h"

#include <QFileInfo>
#include <QImageReader>
#include <QUrl>

namespace calendar_page {

QString html(const QString& imagePath)
{
    QImageReader reader(imagePath);
    const QSize size = reader.size();
    // toInt gives 0 for a missing or non-numeric text, which selects the plain page.
    const int cropColumn = reader.text(QString::fromLatin1(kCropColumnWidthKey)).toInt();
    // Percent-encoded for the URL, then HTML-escaped for the attribute.
    const QString image = QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(imagePath).fileName())).toHtmlEscaped();

    QString page = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Calendario</title>\n"
                                  "<style>body{margin:0}</style></head><body>\n");
    if (size.isValid() && cropColumn > 0 && cropColumn < size.width()) {
        // The crop names are a copy of the image's left strip, stuck to the left edge of the view
        // over the image itself.
        page += QStringLiteral(
                    "<div style=\"position:relative;width:%1px;height:%2px\">"
                    "<img src=\"%3\" alt=\"Calendario agrícola\" style=\"position:absolute;left:0;top:0\">"
                    "<div style=\"position:sticky;left:0;width:%4px;height:%2px;overflow:hidden;"
                    "box-shadow:2px 0 3px rgba(0,0,0,0.25)\"><img src=\"%3\" alt=\"\"></div></div>\n")
                    .arg(size.width())
                    .arg(size.height())
                    .arg(image)
                    .arg(cropColumn);
    } else {
        page += QStringLiteral("<img src=\"%1\" alt=\"Calendario agrícola\">\n").arg(image);
    }
    page += QStringLiteral("</body></html>\n");
    return page;
}

} // namespace calendar_page
