#include "coverage.h"

#include "profile.h"
#include "random.h"

#include <QSet>
#include <QString>

namespace sample_data {

namespace {

// Created after the figures were gathered: no data of any kind.
const QSet<QString> noData = {"Alto Beni", "Shinahota"};

// Also new: no budget of their own for the year of the budget table.
const QSet<QString> noBudget = {"Villa Charcas", "Santiago de Huata", "Huarina", "Humanata",
                                "Escoma", "Cocapata", "Chuquihuta", "Ckochas"};

// A city without farm or herd census.
const QSet<QString> urban = {"El Alto"};

// Shares of municipalities left out at random (by their code), per file.
double shareLeftOut(RecordFileId file)
{
    switch (file) {
    case RecordFileId::Agricola: return 0.03;
    case RecordFileId::Ganado: return 0.04;
    case RecordFileId::Carne: return 0.06;
    case RecordFileId::Leche: return 0.10;
    case RecordFileId::Huevo: return 0.12;
    case RecordFileId::Cuero: return 0.15;
    case RecordFileId::Fibra: return 0.05;
    case RecordFileId::Ejecucion: return 0.02;
    case RecordFileId::Eventos: return 0.05;
    case RecordFileId::Emergencia: return 0.0;
    case RecordFileId::IndicadoresRiesgo: return 0.0;
    case RecordFileId::Alcaldes: return 0.03;
    }
    return 0;
}

// Department capitals, the first places a new user looks at, are never drawn out.
bool drawnOut(const Municipality& m, const char* purpose, double share)
{
    const bool departmentCapital = m.code.endsWith("0101");
    return !departmentCapital && Random::forKey(purpose, m.code.toStdString()).uniform() < share;
}

} // namespace

bool isListed(const Municipality& m, RecordFileId file)
{
    if (noData.contains(m.name))
        return false;
    if (file == RecordFileId::Ejecucion && noBudget.contains(m.name))
        return false;
    if (file == RecordFileId::Agricola && hasLongCropList(m))
        return true;
    if (urban.contains(m.name) && (file == RecordFileId::Agricola || file == RecordFileId::Ganado))
        return false;
    // The head count's first row is the livestock tab's title: no production tables without it.
    const bool livestockProduction = file >= RecordFileId::Carne && file <= RecordFileId::Fibra;
    if (livestockProduction && !isListed(m, RecordFileId::Ganado))
        return false;
    const char* purposes[] = {"agricola", "ganado", "carne", "leche", "huevo", "cuero",
                              "fibra", "ejecucion", "eventos", "emergencia", "indicadores", "alcaldes"};
    return !drawnOut(m, purposes[static_cast<int>(file)], shareLeftOut(file));
}

bool hasWeatherPage(const Municipality& m)
{
    return !noData.contains(m.name) && !drawnOut(m, "clima", 0.30);
}

bool hasCalendar(const Municipality& m)
{
    return isListed(m, RecordFileId::Agricola) && !drawnOut(m, "calendario", 0.35);
}

bool hasDevelopmentPlan(const Municipality& m)
{
    return !noData.contains(m.name) && !drawnOut(m, "pdm", 0.65);
}

} // namespace sample_data
