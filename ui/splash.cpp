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

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(artwork::splashPicture());
    Image1->setGeometry(0, 0, 680, 476);
    setFixedSize(680, 476);

    Label1 = new QLabel(QStringLiteral("VERSIÓN 1.0 MINISTERIAL"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(466, 192, 115, 13);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont font(QStringLiteral("Calibri"));
    font.setPixelSize(11);
    Label1->setFont(font);
    Label1->setStyleSheet(QStringLiteral("color: white; background: transparent;"));

    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}
