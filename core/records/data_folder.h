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
