#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

// The command line of ruvel-informe.
struct InformeOptions {
    QString dataFolder;   // holds bases/; the program's folder by default
    QString output;       // a .xlsx file for one code, otherwise a folder; "." by default
    QStringList codes;
    bool all = false;
    bool pdf = false;     // --pdf: the municipal profile as PDF instead of the workbook
    bool listIndicators = false; // --indicadores
    QString indicator;           // --indicador: a ranking workbook (--salida) and/or a map (--mapa)
    QString mapPath;
    QSize mapSize{1600, 1200};
    bool help = false;
    QString error;        // set for a usage error
};

struct DataFolder;
InformeOptions parseInformeArguments(const QStringList& arguments, const DataFolder& programFolder);

extern const char kInformeUsage[];
