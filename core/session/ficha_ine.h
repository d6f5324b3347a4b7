#pragma once

#include <QString>

// The statistics institute has no atlas sheet for these municipalities, so "Ficha INE" stays hidden.
bool hasNoFichaIne(const QString& municipalityCode);
