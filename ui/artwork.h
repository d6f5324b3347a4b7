#pragma once

#include <QIcon>
#include <QList>
#include <QPixmap>

// The program's pictures, drawn rather than shipped: the splash, the logos,
// the dedication picture, the 17 tab images and the button glyphs.
namespace artwork {
QPixmap splashPicture();                 // 680 x 476
QPixmap logoPicture(const QString& name); // 302 x 170
QPixmap dedicationPicture();             // 206 x 250
QList<QIcon> tabImages();                // 17 images of 32 x 32
QIcon ribbonIcon();                      // 16 x 16
QImage applicationImage(int size);       // the program's icon, size x size
QIcon applicationIcon();
enum class Glyph { Magnifier, Up, Down, Left, Right, Pointer };
QIcon glyph(Glyph which);
} // namespace artwork
