#pragma once

#include "municipality.h"
#include "profile.h"

#include <QByteArray>

namespace sample_data {

// A short sample development plan as PDF bytes, marked as a sample on its first lines.
// The bytes carry a fixed creation date, so the same plan always gives the same file.
QByteArray developmentPlanPdf(const Municipality& m, const Profile& p);

} // namespace sample_data
