/*
 * Builds a sample weather page for one municipality. `climateOf` gives the temperature ranges of
 * the municipality's zone, and a generator made for the municipality code draws every value. The
 * values fill a fixed HTML template through Qt's numbered placeholders, with the three-day outlook
 * built first as table rows and then dropped in with the rest.
 */
#include "weather_pages.h"

#include "random.h"
#include "zones.h"

#include <QStringList>

namespace sample_data {

namespace {

// Temperature ranges for a zone: a day's maximum is drawn between maxLow and maxHigh, and its
// minimum between minLow and minHigh. For the Altiplano a maximum drawn as 14.6 shows as 15.
struct Climate {
    double maxLow, maxHigh, minLow, minHigh;
};

Climate climateOf(Zone zone)
{
    switch (zone) {
    case Zone::Altiplano: return {11, 18, -8, 3};
    case Zone::Valle: return {19, 27, 4, 12};
    case Zone::Yungas: return {23, 30, 14, 18};
    case Zone::Llanos: return {27, 34, 16, 22};
    case Zone::Chaco: return {29, 38, 15, 22};
    case Zone::Amazonia: return {29, 34, 20, 23};
    }
    return {};
}

const QStringList skies = {"Soleado", "Parcialmente nublado", "Nublado", "Lluvias aisladas", "Tormentas"};
const QStringList winds = {"N", "NE", "E", "SE", "S", "SO", "O", "NO"};
const QStringList days = {"Mañana", "Pasado mañana", "En tres días"};

const char* const pageTemplate = R"(<!DOCTYPE html>
<html lang="es">
<head>
<meta charset="utf-8">
<title>El tiempo en %1</title>
<style>
body { font-family: Calibri, Carlito, sans-serif; margin: 24px; color: #1d2b36; background: #f4f8fb; }
h1 { font-size: 24px; margin: 0 0 4px 0; }
.muestra { background: #fff3cd; border: 1px solid #e0c36b; padding: 8px 12px; margin: 12px 0; }
.hoy { display: flex; gap: 32px; align-items: center; background: #ffffff; border-radius: 8px; padding: 16px 24px; }
.temp { font-size: 48px; font-weight: bold; color: #c0392b; }
table { border-collapse: collapse; margin-top: 16px; background: #ffffff; }
th, td { border: 1px solid #c8d3dc; padding: 6px 14px; text-align: center; }
th { background: #dde8f0; }
.pie { font-size: 12px; color: #5b6b78; margin-top: 18px; }
</style>
</head>
<body>
<h1>El tiempo de hoy en %1</h1>
<div>%2 &middot; %3</div>
<p class="muestra"><b>Página de muestra.</b> Los valores son inventados para demostrar el programa; no es un pronóstico.</p>
<div class="hoy">
<div class="temp">%4&nbsp;°C</div>
<div><b>%5</b><br>Mínima %6&nbsp;°C &middot; Humedad %7&nbsp;% &middot; Viento %8 a %9&nbsp;km/h</div>
</div>
<table>
<tr><th>Día</th><th>Cielo</th><th>Máxima</th><th>Mínima</th></tr>
%10</table>
<p class="pie">Código del municipio: %11. Datos de muestra generados por Ruvel.</p>
</body>
</html>
)";

} // namespace

QString weatherPage(const Municipality& m)
{
    // The draws come in a fixed order: sky, maximum and minimum for each outlook row, then today's
    // maximum, sky, minimum, humidity, wind direction and wind speed. Moving any draw changes the
    // value every later field receives.
    Random r = Random::forKey("clima", m.code.toStdString());
    const Climate c = climateOf(m.zone);
    auto sky = [&] { return skies[r.between(0, static_cast<int>(skies.size()) - 1)]; };
    QString outlook;
    for (const QString& day : days) {
        outlook += QString("<tr><td>%1</td><td>%2</td><td>%3&nbsp;°C</td><td>%4&nbsp;°C</td></tr>\n")
                       .arg(day, sky())
                       .arg(qRound(r.uniform(c.maxLow, c.maxHigh)))
                       .arg(qRound(r.uniform(c.minLow, c.minHigh)));
    }
    const QString place = departmentDisplayName(m.department) + ", provincia " + m.province;
    // Each arg fills the lowest-numbered placeholders left. The first call puts the escaped name
    // in both %1s, the place in %2 and the zone in %3, and the last call fills %10 with the
    // outlook rows and %11 with the code.
    return QString(pageTemplate)
        .arg(m.name.toHtmlEscaped(), place.toHtmlEscaped(), zoneName(m.zone))
        .arg(qRound(r.uniform(c.maxLow, c.maxHigh)))
        .arg(sky())
        .arg(qRound(r.uniform(c.minLow, c.minHigh)))
        .arg(r.between(20, 90))
        .arg(winds[r.between(0, 7)])
        .arg(r.between(5, 35))
        .arg(outlook, m.code);
}

} // namespace sample_data
