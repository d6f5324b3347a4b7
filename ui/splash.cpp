/*
 * Builds the splash window: a fixed-size picture with a version label drawn over it, a wait cursor
 * while it shows, and a position centred on the primary screen.
 */
#include "ui/splash.h"

#include "ui/artwork.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

TPresentar::TPresentar(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Presentar"));
    setWindowTitle(QStringLiteral("Presentar"));
    setCursor(Qt::WaitCursor);

    picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(artwork::splashPicture());
    // The picture and the window share one fixed size, so the picture fills the window and the
    // label's geometry is a place on the picture.
    picture->setGeometry(0, 0, 680, 476);
    setFixedSize(680, 476);

    versionLabel = new QLabel(QStringLiteral("VERSIÓN 1.0 MINISTERIAL"), this);
    versionLabel->setObjectName(QStringLiteral("Label1"));
    versionLabel->setGeometry(466, 192, 115, 13);
    versionLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont font(QStringLiteral("Calibri"));
    font.setPixelSize(11);
    versionLabel->setFont(font);
    versionLabel->setStyleSheet(QStringLiteral("color: white; background: transparent;"));

    // Without a primary screen the window stays where the system puts it.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}
