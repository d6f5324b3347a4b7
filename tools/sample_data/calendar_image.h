#pragma once

#include "municipality.h"
#include "profile.h"

#include <QImage>

namespace sample_data {

// The municipality's crop calendar: one row per main crop, twelve months, sowing, growing and harvest.
QImage calendarImage(const Municipality& m, const Profile& p);

} // namespace sample_data
