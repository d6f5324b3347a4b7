#pragma once

#include <QByteArray>
#include <QString>

namespace sample_data {

// The record files and the shapefile attributes are single-byte Windows-1252 text.
// Throws std::runtime_error when the text holds a character that code page cannot carry,
// rather than writing a silent '?'.
QByteArray toWindows1252(const QString& text);
QString fromWindows1252(const QByteArray& bytes);

} // namespace sample_data
