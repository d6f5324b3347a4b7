/*
 * Builds a fixed-size dialog with a picture on the left and the dedication text on the right,
 * wrapped and right-aligned. Two sunken horizontal rules sit above and below the text. showModal
 * makes a new parentless dialog on the stack and runs it with exec, so each opening is independent
 * and the dialog is destroyed when exec returns.
 */
#include "ui/dedication_dialog.h"

#include "ui/artwork.h"

#include <QFrame>
#include <QLabel>

namespace {

const char kCaption[] = "Dedicatoria";
const char kText[] =
    "A las familias productoras de Bolivia, que siembran cada año frente a la helada, la sequía y la "
    "inundación.\n\n"
    "A los técnicos municipales, que llevan estos datos al campo.\n\n"
    "El equipo de desarrollo";

// Draws a 2-pixel sunken line at x 248, 169 pixels wide, so it ends at x 417 inside the 434-pixel
// dialog.
QFrame* rule(QWidget* parent, const char* name, int top)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameShape(QFrame::HLine);
    frame->setFrameShadow(QFrame::Sunken);
    // For top 32 the line sits at y 39 and 40, the last two rows of the box from 32 to 40. For top
    // 232 it sits at y 239 and 240.
    frame->setGeometry(248, top + 9 - 2, 169, 2); // the bottom line of a 169 x 9 box
    return frame;
}

} // namespace

TDedicatoriaa::TDedicatoriaa(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Dedicatoriaa"));
    setWindowTitle(QString::fromUtf8(kCaption));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint |
                   Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);
    setFixedSize(434, 289);

    picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(artwork::dedicationPicture());
    picture->setGeometry(24, 16, 206, 250);

    dedication = new QLabel(QString::fromUtf8(kText), this);
    dedication->setObjectName(QStringLiteral("Label3"));
    dedication->setGeometry(256, 64, 153, 177);
    dedication->setAlignment(Qt::AlignRight | Qt::AlignTop);
    dedication->setWordWrap(true);

    innerFrame = rule(this, "Bevel3", 32);
    outerFrame = rule(this, "Bevel1", 232);
}

void TDedicatoriaa::showModal()
{
    // No parent is given, so the dialog does not depend on any window still existing when
    // Ctrl+Alt+Z is pressed.
    TDedicatoriaa dialog;
    dialog.exec();
}
