#pragma once

#include <QByteArray>
#include <QString>

// The page that shows a municipality's calendar image in a web view.
namespace calendar_page {

// The page's bytes: seven lines, CR LF between them, none after the last.
QByteArray text(const QString& imageReference);

// Writes the page beside the calendar images (folder is the program folder's
// "calendarios/"), referring to the image by its file name. Where that folder
// cannot be written, the page goes to fallbackFolder instead and refers to the
// image by its absolute file address; with besideImages false it goes there at once.
// Returns the path of the page written; throws std::runtime_error when neither can be written.
QString write(const QString& folder, const QString& code, const QString& fallbackFolder, bool besideImages = true);

} // namespace calendar_page
