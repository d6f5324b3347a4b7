#pragma once

#include <QString>
#include <QTextStream>

namespace sample_data {

// Builds the program's data folders (bases, clima, calendarios, pdms), LEEME.md and the sample marker in
// `outputDir` from the sources in `sourceDir` (its geodata/ and assets/ folders).
// When `report` is given, it receives which municipalities each file leaves out.
void generate(const QString& sourceDir, const QString& outputDir, QTextStream* report = nullptr);

} // namespace sample_data
