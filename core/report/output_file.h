#pragma once

#include <QString>

// The files Ruvel writes for the user (workbooks, PDF profiles, map images): whether they can be
// written, and why not, in Spanish, before any library is handed the path.

// Why the file cannot be written ("la carpeta «/x» no existe"); empty when it can. Leaves the
// disk as it was.
QString whyUnwritable(const QString& path);

// «No se pudo escribir «path»: why.»
QString cannotWriteMessage(const QString& path, const QString& why);

// Throws std::runtime_error with cannotWriteMessage when the file cannot be written.
void requireWritable(const QString& path);

// A name made fit to be one file name: path separators and colons become "-".
QString fileNameSafe(QString name);

// Creates the folder and those above it that are missing; throws std::runtime_error, naming the
// folder and why, when it cannot.
void makeFolder(const QString& folder);
