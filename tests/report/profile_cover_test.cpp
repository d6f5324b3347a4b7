// Page 1's facts stay whole in the column beside the locator map, however long they are.
#include "core/report/profile_cover.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace {

const qreal kMillimetre = 3;

int darkPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            count += qGray(line[x]) < 128;
    }
    return count;
}

// The ink of page 1 with this province, in a column so many millimetres wide.
int coverInk(const QString& province, qreal widthMm)
{
    ProfileCover cover;
    cover.place.municipality = {QStringLiteral("031405"), QStringLiteral("Cuchumuela"), QStringLiteral("Cochabamba")};
    cover.place.province = province;
    QImage image(700, 700, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintProfileCover(painter, QRectF(10, 10, widthMm * kMillimetre, 200 * kMillimetre), kMillimetre, cover,
                      QLocale(QLocale::Spanish, QLocale::Bolivia));
    return darkPixels(image);
}

TEST(ProfileCover, ALongFactShowsWholeInANarrowColumn)
{
    const QString shortName = QStringLiteral("X");
    const struct {
        const char* what;
        QString province;
    } cases[] = {
        {"words over several lines",
         QStringLiteral("Provincia de nombre muy largo con muchas palabras que ocupan varios renglones del bloque")},
        {"a word no line holds", QStringLiteral("correo.de.la.alcaldia.de.un.municipio.con.nombre.largo@example.org")},
    };
    for (const auto& c : cases) {
        // The province's own ink, on two lines in a wide column and on more in a narrow one.
        const int wide = coverInk(c.province, 220) - coverInk(shortName, 220);
        const int narrow = coverInk(c.province, 60) - coverInk(shortName, 60);
        ASSERT_GT(wide, 0) << c.what;
        EXPECT_GT(narrow, wide * 0.9) << c.what;
    }
}

} // namespace
