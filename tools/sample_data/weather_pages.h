#pragma once

#include "municipality.h"
#include "profile.h"

#include <QString>

namespace sample_data {

// A static "today's weather" page, plainly marked as sample data (no forecast behind it).
QString weatherPage(const Municipality& m);

} // namespace sample_data
