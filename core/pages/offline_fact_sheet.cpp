/*
 * Collects what is known locally of a municipality and renders it as one self-contained HTML page:
 * its indicator figures from the data folder, its place and department map from the shared atlas,
 * and whether the folder is the sample. gatherOfflineFactSheet fills an OfflineFactSheet.
 * offlineFactSheetPage then turns each part into an escaped HTML fragment and substitutes all of
 * them into a fixed template in one pass. The map travels inside the page as a base64 PNG data
 * address, so the page needs no files beside it.
 */
#include "core/pages/offline_fact_sheet.h"

#include "core/indicators/indicator_set.h"
#include "core/records/data_folder.h"
#include "core/text/number_text.h"

#include <QBuffer>

namespace {

const char kPage[] = R"(<!DOCTYPE html>
<html lang="es"><head><meta charset="utf-8"><title>%1</title>
<style>
body { font-family: Calibri, Carlito, sans-serif; margin: 1.5em 2em; color: #333; background: #f7f9f7; }
h1 { color: #2e7d32; font-size: 1.6em; margin: 0 0 0.2em 0; }
.place { margin: 0 0 1em 0; }
.place span { margin-right: 1.2em; white-space: nowrap; }
.map { float: right; max-width: 45%; height: auto; margin: 0 0 1em 1.5em; border: 1px solid #b0bec5; background: white; }
table { clear: both; border-collapse: collapse; margin-bottom: 1em; }
th { text-align: left; color: #1b5e20; padding: 0.35em 1em 0.35em 0; vertical-align: top; font-weight: normal; min-width: 9em; }
td { padding: 0.35em 1em 0.35em 0; vertical-align: top; }
.value { font-weight: bold; font-size: 1.1em; }
.parts { color: #555; font-size: 0.95em; }
.source { color: #777; font-size: 0.85em; }
.sample { color: #b71c1c; font-weight: bold; }
.note { clear: both; border-top: 1px solid #c8d6c8; padding-top: 0.8em; color: #555; }
a { color: #1b5e20; font-weight: bold; }
</style></head>
<body>
%2
<h1>%1</h1>
<p class="place">%3</p>
%6<table>%4</table>
<p class="note">Esta es una ficha resumida con los datos del programa. La ficha municipal completa necesita conexión a Internet.
<a href="%5">Reintentar</a></p>
</body></html>
)";

// pictureTag reads the image's device-independent size back for the tag, so the page shows the map
// at this size whatever pixel ratio it was drawn at.
const QSize kMapSize(320, 260);
const qreal kMapPixelRatio = 2; // sharp on a screen at scale 2 too, and on paper

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

QString pictureTag(const QImage& image)
{
    // With no map this returns an empty string, which leaves the picture slot of the template
    // blank.
    if (image.isNull())
        return {};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // The PNG bytes are base64-encoded into a data address, so the page carries its own picture.
    return QStringLiteral(R"(<img class="map" alt="Mapa del municipio en su departamento" width="%1" height="%2" src="data:image/png;base64,%3">)")
        .arg(qRound(image.deviceIndependentSize().width()))
        .arg(qRound(image.deviceIndependentSize().height()))
        .arg(QString::fromLatin1(png.toBase64()));
}

QString placeLine(const OfflineFactSheet& sheet, const QLocale& locale)
{
    QStringList parts;
    // A part is added only when its value has text, so a missing value leaves no empty label. The
    // labels are fixed literals, and only the values are escaped.
    const auto add = [&](const char* label, const QString& value) {
        if (!value.isEmpty())
            parts << QStringLiteral("<span>%1: <b>%2</b></span>").arg(QString::fromUtf8(label), escaped(value));
    };
    add("Código INE", sheet.municipality.code);
    // Without a place from the atlas, only the code is shown, and only if it has one.
    if (sheet.place) {
        add("Departamento", departmentName(sheet.place->municipality.department));
        add("Provincia", sheet.place->province);
        // The area is added whenever a place exists, because the unit suffix always makes the text
        // non-empty.
        add("Superficie", numberText(sheet.place->areaKm2, 0, locale) + QStringLiteral(" km²"));
    }
    return parts.join(QLatin1Char(' '));
}

QString figureRows(const QList<SummaryFigure>& figures, const QLocale& locale)
{
    QString rows;
    // Each figure makes one table row. The indicator title is the header, followed by the value, a
    // main-parts line only when the figure lists largest parts, and the source.
    for (const SummaryFigure& figure : figures) {
        QString cell = QStringLiteral(R"(<span class="value">%1</span>)")
                           .arg(escaped(figureText(locale, figure)));
        if (!figure.largest.isEmpty()) {
            cell += QStringLiteral(R"(<br><span class="parts">Principales cultivos: %1</span>)")
                        .arg(escaped(largestPartsText(locale, figure)));
        }
        cell += QStringLiteral(R"(<br><span class="source">Fuente: %1</span>)").arg(escaped(figure.indicator.source));
        // Title and cell go into one arg() call, so text in the title cannot be substituted into
        // the cell.
        rows += QStringLiteral("<tr><th>%1</th><td>%2</td></tr>\n").arg(escaped(figure.indicator.title), cell);
    }
    return rows;
}

} // namespace

OfflineFactSheet gatherOfflineFactSheet(const QString& programFolder, const MunicipalityEntry& municipality,
                                        const QUrl& webAddress)
{
    // The place starts empty and the map null, so a municipality the atlas lacks still gets a
    // sheet with its figures and sample flag.
    OfflineFactSheet sheet{municipality, std::nullopt, {}, summarizeMunicipality(folderIndicators(programFolder), municipality.code),
                           webAddress, isSampleDataFolder(programFolder)};
    // When no atlas can be had for the folder, the sheet keeps no place and no map.
    if (MunicipalityAtlas* atlas = sharedMunicipalityAtlas(programFolder)) {
        sheet.place = atlas->place(municipality.code);
        // The department map is drawn only for a municipality the atlas knows.
        if (sheet.place)
            sheet.map = atlas->departmentMap(*sheet.place, kMapSize, kMapPixelRatio);
    }
    return sheet;
}

QString offlineFactSheetPage(const OfflineFactSheet& sheet, const QLocale& locale)
{
    const QString link = QString::fromUtf8(sheet.webAddress.toEncoded()).toHtmlEscaped();
    // One pass of arg() with every piece, so text from the data never takes part in a later substitution.
    const QString sampleNote =
        sheet.sampleData ? QStringLiteral("<p class=\"sample\">%1</p>\n").arg(QString::fromUtf8(kSampleDataNote)) : QString();
    // The slots are filled as follows: %1 with the escaped name, used both as title and as
    // heading; %2 with the picture; %3 with the place line; %4 with the rows; %5 with the link;
    // and %6 with the sample note.
    return QString::fromUtf8(kPage).arg(escaped(sheet.municipality.name), pictureTag(sheet.map), placeLine(sheet, locale),
                                        figureRows(sheet.figures, locale), link, sampleNote);
}
