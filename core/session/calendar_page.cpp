#include "core/session/calendar_page.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <stdexcept>

namespace calendar_page {
namespace {

const char kPageName[] = "calendario.html";

bool writeFile(const QString& path, const QByteArray& bytes)
{
    // A link in the page's place would carry the page to wherever it points, even outside the
    // program's folders: the page replaces the link instead.
    if (QFileInfo(path).isSymLink() && !QFile::remove(path))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() && file.flush();
}

} // namespace

QByteArray text(const QString& imageReference)
{
    const QByteArray lines[] = {
        "<HTML>",
        "<HEAD>",
        "<TITLE>Calendario</TITLE>",
        "<BODY>",
        "<img src=\"" + imageReference.toHtmlEscaped().toUtf8() + "\">",
        "</BODY>",
        "</HTML>",
    };
    QByteArray page;
    for (const QByteArray& line : lines) {
        if (!page.isEmpty())
            page += "\r\n";
        page += line;
    }
    return page;
}

QString write(const QString& folder, const QString& code, const QString& fallbackFolder, bool besideImages)
{
    const QString imageName = code + QStringLiteral(".png");
    const QString page = QDir(folder).filePath(QString::fromLatin1(kPageName));
    if (besideImages && writeFile(page, text(imageName)))
        return page;
    // A read-only program folder must not leave the tables unloaded.
    const QString imageAddress = QUrl::fromLocalFile(QDir(folder).filePath(imageName)).toString(QUrl::FullyEncoded);
    QDir().mkpath(fallbackFolder);
    const QString fallback = QDir(fallbackFolder).filePath(QString::fromLatin1(kPageName));
    if (fallbackFolder.isEmpty() || !writeFile(fallback, text(imageAddress)))
        throw std::runtime_error("no se puede escribir la página del calendario");
    return fallback;
}

} // namespace calendar_page
