#pragma once

#include "core/report/municipality_atlas.h"
#include "core/text/number_text.h"

#include <QDate>
#include <QLocale>
#include <QString>

class QPagedPaintDevice;

// The municipal profile on paper, A4 portrait: page 1 with the municipality's place, its maps and
// key figures; each table the window shows for it, in the sheet's look, scaled to the page width
// and broken only between rows; the charts; and a footer on every page with the page number,
// the date, the sources and, for the sample data, that it is synthetic. Painted by the core alone, on a PDF writer or a printer.
class MunicipalProfile {
public:
    // Throws std::runtime_error when the data folder's map cannot be read.
    explicit MunicipalProfile(const QString& programFolder);

    // Paints the profile on the device, whose page layout it sets. Gives the number of pages, 0
    // for a code the map lacks. Throws std::runtime_error for a damaged record file.
    int paint(QPagedPaintDevice& device, const QString& code);
    // Throws std::runtime_error when the code is unknown or the file cannot be written.
    void writePdf(const QString& path, const QString& code);

    void setDate(const QDate& date) { date_ = date; }
    void setLocale(const QLocale& locale) { locale_ = locale; }

private:
    QString programFolder_;
    QString sampleDataNote_; // in the footer of the sample data's profiles
    MunicipalityAtlas atlas_;
    QDate date_ = QDate::currentDate();
    QLocale locale_ = programLocale();
};

// The profile's file name for a municipality: "<code> <name>.pdf", with no folder separator.
QString profileFileName(const QString& code, const QString& name);
