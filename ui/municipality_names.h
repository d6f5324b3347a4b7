#pragma once

#include <QStringList>

// The 337 municipality names of the selector, in list order.
QStringList municipalityNames();
