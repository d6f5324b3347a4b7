#pragma once

#include "core/report/municipality_atlas.h"
#include "core/report/municipality_summary.h"

#include <QImage>
#include <QLocale>
#include <QRectF>

class QPainter;

// What page 1 of a municipal profile shows.
struct ProfileCover {
    MunicipalityPlace place;
    QImage departmentMap; // the municipality outlined in red within its department
    QImage locatorMap;    // Bolivia, the department framed
    QList<SummaryFigure> figures;
};

inline const char kProfileTitle[] = "Perfil municipal de gestión del riesgo agropecuario";

// Draws page 1 inside body (device pixels; `millimetre` of them to a millimetre).
void paintProfileCover(QPainter& painter, const QRectF& body, qreal millimetre, const ProfileCover& cover,
                       const QLocale& locale);
