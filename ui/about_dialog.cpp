/*
 * Builds the about dialog: a fixed-size window holding a tab widget above a single close button.
 * Two tabs show a logo, a subtitle and credits, and a third shows the map-data attribution. Small
 * helpers place each label or picture at a fixed pixel rectangle on its page, so the pages use no
 * layouts and each text is laid out only within the rectangle it is given.
 */
#include "ui/about_dialog.h"

#include "ui/artwork.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const char kCaption[] = "Acerca de Ruvel";
const char kTagline[] = "para la Gestión del Riesgo";
const char kVersion[] = "Ruvel, versión %1";
const char kKorvanCredits[] =
    "Coordinación General\nUnidad de Gestión del Riesgo Agropecuario\n\n"
    "Dirección Técnica\nÁrea de Sistemas de Información\n\n"
    "Supervisión de Contenidos\nEquipo de Estadística Agropecuaria\n\n"
    "Validación en Campo\nTécnicos Municipales de Enlace";
const char kVeltoStatement[] = "Ruvel fue desarrollado en Velto por su Área de Geomática.";
// The attribution the licences of the bundled map data ask for.
const char kDataCredits[] =
    "Límites municipales: Lab TecnoSocial (2026). Unidades territoriales del nivel municipal de "
    "Bolivia 2024 (CPV-2024). https://lab-tecnosocial.github.io/municipios-bolivia-2024/ "
    "Licencia CC BY 4.0 (https://creativecommons.org/licenses/by/4.0/). Geometría de SDSN Bolivia "
    "(2025), Límites Municipales Bolivia 2025, basada en los límites del Ministerio de Autonomías "
    "(2015) publicados en GeoBolivia; códigos y nombres del INE Bolivia (CPV-2024). Uso de "
    "referencia: no es fuente oficial para disputas de límites.\n\n"
    "Poblaciones y capitales: GeoNames (geonames.org), CC BY 4.0.\n\n"
    "Lagos y ríos: GSHHG 2.3.7 / WDBII, de Paul Wessel y Walter H. F. Smith, LGPL-3+.\n\n"
    "Contorno del país: Natural Earth (naturalearthdata.com), dominio público.\n\n"
    "Los caminos y todas las cifras son datos de muestra.";
const char kVeltoCredits[] = "Área de Geomática\nAnálisis espacial y cartografía\n \n"
                             "Equipo de Desarrollo\nProgramación y bases de datos";

// The dialog's font, set at a pixel size; labels that set no font of their own inherit it from the
// dialog.
QFont dialogFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    return font;
}

// Every text label sits at an absolute rectangle on its page, centred and wrapped, and callers
// that need another alignment set it afterwards. The object name lets the label be found by name.
QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& bounds)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(bounds);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setWordWrap(true);
    return l;
}

// As wide as its text in the font it gets, so the subtitle shows whole with any font at hand.
QLabel* tagline(QWidget* parent, const char* name)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    font.setItalic(true);
    const QString text = QString::fromUtf8(kTagline);
    // Width is the text's advance in the font actually resolved, plus 6, but never under 153. Text
    // measuring 140 gets 153 and text measuring 170 gets 176. The translucent background lets the
    // page show through behind it.
    const int width = QFontMetrics(font).horizontalAdvance(text) + 6;
    QLabel* l = label(parent, name, text, QRect(200, 128, std::max(153, width), 18));
    l->setFont(font);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

QLabel* logo(QWidget* parent, const char* name, const QString& team)
{
    auto* image = new QLabel(parent);
    image->setObjectName(QString::fromLatin1(name));
    image->setPixmap(artwork::logoPicture(team));
    // The same 302 x 170 as the picture `logoPicture` draws, so the logo shows unscaled.
    image->setGeometry(64, 16, 302, 170);
    return image;
}

} // namespace

TAcercade::TAcercade(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Acercade"));
    setWindowTitle(QString::fromUtf8(kCaption));
    // A dialog of fixed size that stays on top, with only a title and a close button in its frame.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint |
                   Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setFont(dialogFont());
    pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("PageControl1"));
    // The tab widget's fixed size sets the dialog's size: with SetFixedSize the layout fixes the
    // window to it, plus the button row and the 8-pixel bottom margin.
    pages->setFixedSize(434, 481);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(pages);
    auto* buttons = new QDialogButtonBox(this);
    buttons->setObjectName(QStringLiteral("Cerrar"));
    // The one button has the reject role and is wired to reject, so pressing it ends exec as
    // Rejected.
    buttons->addButton(QStringLiteral("Cerrar"), QDialogButtonBox::RejectRole);
    buttons->setContentsMargins(8, 0, 8, 0);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    makerPage = new QWidget(pages);
    makerPage->setObjectName(QStringLiteral("TabSheet1"));
    makerLogo = logo(makerPage, "Image1", QStringLiteral("Korvan"));
    makerSubtitle = tagline(makerPage, "Label5");
    makerCredits = label(makerPage, "Label2", QString::fromUtf8(kKorvanCredits), QRect(88, 270, 279, 156));
    // The version text is whatever version the application object carries.
    versionLabel = label(makerPage, "Version", QString::fromUtf8(kVersion).arg(QCoreApplication::applicationVersion()),
                    QRect(24, 214, 386, 20));
    pages->addTab(makerPage, QStringLiteral("Korvan"));

    developerPage = new QWidget(pages);
    developerPage->setObjectName(QStringLiteral("TabSheet2"));
    developerLogo = logo(developerPage, "Image2", QStringLiteral("Velto"));
    developerSubtitle = tagline(developerPage, "Label6");
    developerStatement = label(developerPage, "Label3", QString::fromUtf8(kVeltoStatement), QRect(24, 200, 372, 26));
    developerCredits = label(developerPage, "Label4", QString::fromUtf8(kVeltoCredits), QRect(128, 270, 191, 78));
    pages->addTab(developerPage, QStringLiteral("Velto"));

    dataPage = new QWidget(pages);
    dataPage->setObjectName(QStringLiteral("TabSheet3"));
    dataCredits = label(dataPage, "Label7", QString::fromUtf8(kDataCredits), QRect(24, 24, 380, 400));
    // The data credits read left-aligned rather than centred. They can be selected with the mouse
    // so the attribution can be copied.
    dataCredits->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    dataCredits->setTextInteractionFlags(Qt::TextSelectableByMouse);
    pages->addTab(dataPage, QStringLiteral("Datos"));
    // The dialog opens on the first tab.
    pages->setCurrentIndex(0);
}

void TAcercade::showModal()
{
    // Lives on this stack frame with no parent; exec runs its own event loop until the dialog
    // closes.
    TAcercade dialog;
    dialog.exec();
}
