/*
 * Builds a short sample development plan for one municipality as HTML and prints it to PDF bytes.
 * html() draws on the Municipality and its Profile to assemble a sample warning, a facts table,
 * the largest crops, the largest herds, a hazard summary and fixed strategic lines.
 * developmentPlanPdf lays this out on A4 through a QTextDocument and QPdfWriter. withFixedDate
 * then overwrites the creation timestamp, so two runs give the same bytes.
 */
#include "plan_document.h"

#include "zones.h"

#include <QBuffer>
#include <QFont>
#include <QLocale>
#include <QPageLayout>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>

#include <algorithm>
#include <stdexcept>

namespace sample_data {

namespace {

// Indexed by the Species enum, so the order must stay Cattle to Poultry. hazardNames below follows
// the Hazard enum in the same way.
const char* const speciesNames[SpeciesCount] = {"bovinos", "ovinos", "porcinos", "caprinos",
                                                "llamas", "alpacas", "equinos", "aves de corral"};
const char* const hazardNames[HazardCount] = {"sequías", "heladas", "granizadas", "inundaciones",
                                              "deslizamientos y riadas"};

// Every plan lists these same lines, whatever the profile.
const char* const strategicLines[] = {
    "Ampliar la superficie bajo riego con pequeños sistemas comunales.",
    "Mejorar el acceso a semilla certificada y a la sanidad animal.",
    "Fortalecer la unidad municipal de gestión de riesgos y el sistema de alerta temprana.",
    "Promover el seguro agrario y los fondos de reposición de semilla tras los desastres.",
    "Conservar suelos y fuentes de agua en las zonas más expuestas a la erosión.",
};

// Default stylesheet of the document; the .muestra class styles the warning paragraph at the top.
const char* const style = R"(
h1 { font-size: 20pt; color: #1b5e20; }
h2 { font-size: 14pt; color: #1b5e20; }
.muestra { color: #b71c1c; font-weight: bold; }
td { padding: 3px 8px; }
)";

// Each item is HTML-escaped, so names containing & or < appear literally.
QString listOf(const QStringList& items)
{
    QString html = "<ul>";
    for (const QString& item : items)
        html += "<li>" + item.toHtmlEscaped() + "</li>";
    return html + "</ul>";
}

QString html(const Municipality& m, const Profile& p)
{
    // Numbers are formatted with the Spanish (Bolivia) locale's separators.
    const QLocale spanish(QLocale::Spanish, QLocale::Bolivia);

    // cropsByArea sorts largest first, so the loop below lists at most the five largest crops.
    const std::vector<const CropFigures*> crops = cropsByArea(p);
    QStringList cropLines;
    for (size_t i = 0; i < std::min<size_t>(5, crops.size()); ++i)
        cropLines << QString("%1: %2 ha").arg(QString::fromUtf8(crops[i]->crop->name), spanish.toString(crops[i]->areaHa));

    std::vector<int> species(SpeciesCount);
    for (int s = 0; s < SpeciesCount; ++s)
        species[s] = s;
    // The sort is stable, so equal herds keep enum order: with sheep and llamas both at 900 head,
    // sheep is listed first.
    std::stable_sort(species.begin(), species.end(), [&](int a, int b) { return p.herds[a] > p.herds[b]; });
    QStringList herdLines;
    // The list stops at three species or at the first species with no head, so a municipality with
    // two kinds of livestock lists two.
    for (int i = 0; i < 3 && p.herds[species[i]] > 0; ++i)
        herdLines << QString("%1: %2 cabezas").arg(speciesNames[species[i]], spanish.toString(p.herds[species[i]]));

    int totalEvents = 0;
    for (int n : p.events)
        totalEvents += n;
    // max_element returns the first maximum, so ties go to the hazard earlier in the enum, and
    // all-zero counts name droughts.
    const int mainHazard = static_cast<int>(std::max_element(p.events.begin(), p.events.end()) - p.events.begin());

    QString body;
    body += "<p class=\"muestra\">DOCUMENTO DE MUESTRA: contenido sintético generado para demostrar Ruvel. "
            "No es el plan oficial del municipio.</p>";
    body += "<h1>Plan de Desarrollo Municipal 2012-2016</h1>";
    body += QString("<h2>Municipio de %1</h2>").arg(m.name.toHtmlEscaped());
    body += "<table>";
    // Every value is escaped when the table is written, and the area is rounded to whole square
    // kilometres.
    const QStringList rows[] = {
        {"Departamento", departmentDisplayName(m.department)},
        {"Provincia", m.province},
        {"Código del municipio", m.code},
        {"Región", zoneName(m.zone)},
        {"Superficie", spanish.toString(qRound(m.areaKm2)) + " km²"},
        {"Población", spanish.toString(p.population) + " habitantes"},
        {"Unidades productivas agropecuarias", spanish.toString(p.farmUnits)},
    };
    for (const QStringList& row : rows)
        body += QString("<tr><td><b>%1</b></td><td>%2</td></tr>").arg(row[0].toHtmlEscaped(), row[1].toHtmlEscaped());
    body += "</table>";
    body += "<h2>1. Vocación productiva</h2>";
    body += cropLines.isEmpty() ? QString("<p>El municipio no registra superficie cultivada.</p>")
                                : "<p>Principales cultivos:</p>" + listOf(cropLines);
    if (!herdLines.isEmpty())
        body += "<p>Principales especies de ganado:</p>" + listOf(herdLines);
    body += "<h2>2. Gestión del riesgo agropecuario</h2>";
    // After .arg(totalEvents) fills %1, the two-argument arg fills the remaining %2 and %3 in
    // order.
    body += QString("<p>Entre 2002 y 2010 se registraron %1 eventos climáticos extremos; los más frecuentes fueron "
                    "las %2. El nivel de riesgo agropecuario del municipio es <b>%3</b>.</p>")
                .arg(totalEvents)
                .arg(hazardNames[mainHazard], p.riskLevel.toLower());
    body += "<h2>3. Líneas estratégicas</h2><ol>";
    for (const char* line : strategicLines)
        body += QString("<li>%1</li>").arg(QString::fromUtf8(line));
    body += "</ol>";
    body += "<p><i>Las cifras de este documento son sintéticas y sólo sirven para probar el programa.</i></p>";
    return body;
}

// QPdfWriter stamps the time of writing; the data must not change from one build to the next.
// The date is replaced in place, padded with blanks, so the cross-reference offsets stay right.
QByteArray withFixedDate(QByteArray pdf)
{
    // The Latin-1 view maps each byte to one character, so match offsets are byte offsets in the
    // PDF.
    static const QRegularExpression creationDate(R"(/CreationDate \(D:[^)]*\))");
    const QRegularExpressionMatch match = creationDate.match(QString::fromLatin1(pdf));
    // A PDF without a creation date is returned unchanged.
    if (!match.hasMatch())
        return pdf;
    QByteArray fixed = "/CreationDate (D:20111231000000Z)";
    // A replacement longer than the original would shift every later byte, so that case throws
    // instead.
    if (fixed.size() > match.capturedLength())
        throw std::runtime_error("unexpected PDF date format");
    fixed += QByteArray(match.capturedLength() - fixed.size(), ' ');
    pdf.replace(match.capturedStart(), match.capturedLength(), fixed);
    return pdf;
}

} // namespace

QByteArray developmentPlanPdf(const Municipality& m, const Profile& p)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator("Ruvel (datos de muestra)");
        writer.setTitle("Plan de Desarrollo Municipal de " + m.name + " (documento de muestra)");
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                                         QPageLayout::Millimeter));
        QTextDocument document;
        document.setDefaultFont(QFont("Carlito", 11));
        document.setDefaultStyleSheet(style);
        document.setHtml(html(m, p));
        document.print(&writer);
    }
    // The document is printed in 11-point type on A4 with 20 mm margins before the date is fixed.
    return withFixedDate(buffer.data());
}

} // namespace sample_data
