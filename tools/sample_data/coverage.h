#pragma once

#include "municipality.h"

namespace sample_data {

// The twelve record data files, in the order the program reads them.
enum class RecordFileId {
    Agricola, Ganado, Carne, Leche, Huevo, Cuero, Fibra, Ejecucion, Eventos, Emergencia, IndicadoresRiesgo, Alcaldes,
};

// Some municipalities are left out on purpose, so that the program's hidden tabs, missing
// tables and absent pages can be seen. Files may leave out more where a municipality has
// nothing to report (no camelids or sheep for the fibre table, no emergency decree). A municipality
// without a head count has no livestock production either.
bool isListed(const Municipality& m, RecordFileId file);

bool hasWeatherPage(const Municipality& m);
bool hasCalendar(const Municipality& m);
bool hasDevelopmentPlan(const Municipality& m);

} // namespace sample_data
