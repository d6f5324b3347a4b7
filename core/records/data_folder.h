#pragma once

#include <QString>

// Where the program's data folders (bases, clima, calendarios, pdms) lie.
struct DataFolder {
    QString path;        // with a trailing '/'
    bool shared = false; // installed for every user: the program writes nothing there
};

// The folder beside the executable when it holds bases/ (a build tree, a copied folder),
// otherwise the one the package installs, share/ruvel beside the executable's bin/.
DataFolder locateDataFolder(const QString& executableFolder);

// The generator of the bundled sample data leaves this file at the root of the folder it writes;
// whoever puts real data in its place removes it.
inline constexpr char kSampleDataMarker[] = "DATOS_DE_EJEMPLO.txt";
// What maps, workbooks, profiles and fact sheets of such a folder say of themselves.
inline constexpr char kSampleDataNote[] = "Datos de ejemplo (sintéticos)";

// Whether the data folder is the generated sample, whose figures are synthetic.
bool isSampleDataFolder(const QString& folder);
// kSampleDataNote for the sample folder, nothing for any other.
QString sampleDataNote(const QString& folder);
