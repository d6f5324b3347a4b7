#pragma once

#include <QString>

// Text compared as people type it: case, accents and extra blanks ignored ("potosi " finds "Potosí").
QString foldForSearch(const QString& text);
