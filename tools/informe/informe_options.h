#pragma once

#include <QString>
#include <QStringList>

// The command line of ruvel-informe.
struct InformeOptions {
    QString dataFolder;   // holds bases/; the program's folder by default
    bool dataFolderShared = false; // the installed folder: nothing is written there
    QString output;       // a .xlsx file for one code, otherwise a folder; "." by default
    QStringList codes;
    bool all = false;
    bool help = false;
    QString error;        // set for a usage error
};

struct DataFolder;
InformeOptions parseInformeArguments(const QStringList& arguments, const DataFolder& programFolder);

extern const char kInformeUsage[];
