/*
 * Builds the budget record file from population and uniform draws. Each listed municipality gets
 * one row with a 2010 risk budget, its execution and percentage, the whole 2011 execution, and
 * four 2011 risk lines with their sum.
 */
#include "coverage.h"
#include "random.h"
#include "record_files.h"

#include <cmath>

namespace sample_data {

namespace {

// Fields 1-4: the 2010 risk budget; 5: the whole 2011 execution; 6-10: the 2011 risk lines, the last their total.
const QStringList titles = {
    "CLAVE DEL MUNICIPIO",
    "Presupuesto vigente", "Presupuesto ejecutado", "Saldo por ejecutar", "Ejecución (%)",
    "Ejecución presupuestaria total 2011",
    "Prevención y mitigación", "Atención de emergencias", "Rehabilitación y reconstrucción",
    "Transferencia del riesgo (seguro agrario)", "Total gestión del riesgo 2011",
};

// Amounts are kept in centavos so that the parts add up exactly to the totals shown.
long long centavos(double bolivianos)
{
    return std::llround(bolivianos * 100);
}

QString amount(long long centavos)
{
    return twoDecimals(centavos / 100.0);
}

} // namespace

RecordFileWriter budgetFile(const std::vector<MunicipalityData>& data)
{
    RecordFileWriter file(titles);
    for (const MunicipalityData& d : data) {
        if (!isListed(*d.municipality, RecordFileId::Ejecucion))
            continue;
        // Each uniform call takes the next draw from this generator, so the order of the calls
        // below decides which draw each figure gets.
        Random r = Random::forKey("ejecucion", d.municipality->code.toStdString());
        const long long total2011 = centavos(d.profile.population * r.uniform(900, 1800));

        // total2011 / 100.0 turns centavos back into bolivianos; the 2010 budget is 0.5% to 3% of
        // the 2011 total.
        const long long planned2010 = centavos(total2011 / 100.0 * r.uniform(0.005, 0.03));
        const long long spent2010 = centavos(planned2010 / 100.0 * r.uniform(0.35, 0.98));
        // Guards the division when the planned budget rounds to zero centavos.
        const double percent = planned2010 > 0 ? 100.0 * spent2010 / planned2010 : 0.0;

        const long long risk2011 = centavos(total2011 / 100.0 * r.uniform(0.006, 0.035));
        double weights[4];
        double weightSum = 0;
        for (double& w : weights)
            weightSum += (w = r.uniform(0.2, 1.0));
        long long lines[4];
        long long assigned = 0;
        for (int i = 0; i < 3; ++i)
            assigned += (lines[i] = centavos(risk2011 / 100.0 * weights[i] / weightSum));
        // The last line takes the remainder, so the four lines add up to risk2011 exactly. With
        // 1001 centavos and equal weights, the first three round to 250 each and the last gets
        // 251.
        lines[3] = risk2011 - assigned;

        file.addMunicipality({municipalityKey(*d.municipality), amount(planned2010), amount(spent2010),
                              amount(planned2010 - spent2010), twoDecimals(percent), amount(total2011),
                              amount(lines[0]), amount(lines[1]), amount(lines[2]), amount(lines[3]),
                              amount(risk2011)});
    }
    return file;
}

} // namespace sample_data
