#pragma once

#include <QString>

// The page that shows a municipality's calendar image in a web view. It is handed to the view
// with the images' folder as its base address, so nothing is written beside the data.
namespace calendar_page {

// The PNG text key under which a calendar image states the width, in pixels, of its left
// column of crop names; that column stays in view while the months scroll.
inline constexpr char kCropColumnWidthKey[] = "AnchoColumnaCultivos";

// The page for the image at imagePath, referring to it by its file name.
QString html(const QString& imagePath);

} // namespace calendar_page
