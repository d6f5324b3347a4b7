/*
 * Paints a municipal profile on a paged device. It loads the panels without a window, builds the
 * cover and flows each visible sheet tab's tables onto pages with TableFlow. A charts page follows
 * when any chart has bars. Pages are first collected as PagePainter closures, so the total is
 * known before any page is painted with the shared footer and "Página i de n". writePdf runs paint
 * on a 300-dpi QPdfWriter and then checks that the file is not empty.
 */
#include "core/report/municipal_profile.h"

#include "core/indicators/indicator_set.h"
#include "core/records/data_folder.h"
#include "core/report/headless_panels.h"
#include "core/report/output_file.h"
#include "core/report/print_font.h"
#include "core/report/municipality_summary.h"
#include "core/report/profile_chart_data.h"
#include "core/report/profile_cover.h"
#include "core/report/sheet_painter.h"
#include "core/report/sheet_pages.h"
#include "core/session/panel_loader.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <functional>
#include <stdexcept>

namespace {

const QColor kTitleColour(0x2e, 0x7d, 0x32);
const QColor kFooterColour(0x55, 0x55, 0x55);
const qreal kMarginMm = 15;
// The footer band under the body: 3 mm of gap and 14 mm for the line and the text.
const qreal kFooterMm = 17;
const int kTitleRows = 2;
const int kPdfResolution = 300;
// Labels keep their screen size in the map's logical pixels: two image pixels to one, on a map
// printed some 16 cm wide, bring town names to 7 pt on paper.
const QSize kDepartmentMapPixels(700, 450);
const qreal kDepartmentMapPixelRatio = 2;
const QSize kLocatorPixels(360, 360);

QFont font(qreal points, bool bold = false)
{
    return printFont(points, bold);
}

using PagePainter = std::function<void(QPainter&, const QRectF& body)>;

// The tables of one tab laid out on pages: a table that fits what is left of a page follows the
// one before; one that fits a page starts a new one; a longer one is split between rows.
class TableFlow {
public:
    // Appends one closure per page to the caller's list. Sizes are in device pixels, with
    // millimetre giving the pixels per millimetre.
    TableFlow(QList<PagePainter>& pages, qreal bodyHeight, qreal millimetre)
        : pages_(pages), bodyHeight_(bodyHeight), mm_(millimetre) {}

    void addTab(const QString& caption, const SheetModel& sheet, qreal scale, bool gridLines)
    {
        // A sheet with no used cells adds no page and no heading.
        const std::optional<CellRect> used = usedRect(sheet);
        if (!used)
            return;
        heading_ = caption;
        QList<RowRange> tables;
        for (const SheetModel::NotedTable& table : sheet.notedTables())
            tables.append({std::max(table.firstRow, used->top), std::min(table.lastRow, used->bottom)});
        if (tables.isEmpty())
            tables.append({used->top, used->bottom});
        // Every tab starts on a new page that carries its caption.
        newPage();
        for (const RowRange& rows : tables) {
            if (rows.isEmpty())
                continue;
            const CellRect cells{used->left, rows.first, used->right, rows.last};
            const qreal height = sheetPixelSize(sheet, cells).height() * scale;
            // A table moves to a fresh page only if it would fit there whole. For example, with a
            // 250 mm body, 40 mm left and a 100 mm table, it starts a new page; a 300 mm table
            // stays put and is split.
            if (height > room() && height <= bodyHeight_ - headingHeight())
                newPage();
            if (height <= room()) {
                place(sheet, {{}, rows}, used->left, used->right, scale, gridLines);
                continue;
            }
            // A table that will be split starts a new page when under half the body is left, so
            // its first piece is not a sliver.
            if (room() < bodyHeight_ / 2)
                newPage();
            // room() / scale turns the device pixels left into the sheet's own pixels.
            const QList<SheetPage> pages = splitIntoPages(sheet, rows, kTitleRows, room() / scale);
            for (qsizetype i = 0; i < pages.size(); ++i) {
                if (i > 0)
                    newPage();
                place(sheet, pages[i], used->left, used->right, scale, gridLines);
            }
        }
    }

private:
    qreal headingHeight() const { return 10 * mm_; }
    qreal room() const { return bodyHeight_ - used_; }

    void newPage()
    {
        // The heading is taken only once, so continuation pages of a tab start at the body's top
        // without a caption.
        const QString heading = std::exchange(heading_, QString());
        // Each page gets its own list; the previous page's closure keeps its own.
        pieces_ = std::make_shared<QList<PagePainter>>();
        used_ = 0;
        if (!heading.isEmpty()) {
            const qreal mm = mm_;
            pieces_->append([heading, mm](QPainter& painter, const QRectF& body) {
                painter.setFont(font(13, true));
                painter.setPen(kTitleColour);
                painter.drawText(QRectF(body.left(), body.top(), body.width(), 8 * mm), Qt::AlignLeft | Qt::AlignTop, heading);
            });
            used_ = headingHeight();
        }
        auto pieces = pieces_;
        // The page closure shares pieces_, so tables placed after this call still paint on this
        // page.
        pages_.append([pieces](QPainter& painter, const QRectF& body) {
            for (const PagePainter& piece : *pieces)
                piece(painter, body);
        });
    }

    void place(const SheetModel& sheet, const SheetPage& page, int left, int right, qreal scale, bool gridLines)
    {
        const qreal top = used_;
        qreal height = 0;
        if (!page.titles.isEmpty())
            height += sheetPixelSize(sheet, {left, page.titles.first, right, page.titles.last}).height() * scale;
        const qreal titlesHeight = height;
        height += sheetPixelSize(sheet, {left, page.rows.first, right, page.rows.last}).height() * scale;
        // The sheet is captured by reference, so the closures must run while the panels that own
        // it exist, as they do inside paint.
        pieces_->append([&sheet, page, left, right, scale, gridLines, top, titlesHeight](QPainter& painter, const QRectF& body) {
            if (!page.titles.isEmpty())
                paintSheet(painter, sheet, {left, page.titles.first, right, page.titles.last},
                           QPointF(body.left(), body.top() + top), scale, gridLines);
            paintSheet(painter, sheet, {left, page.rows.first, right, page.rows.last},
                       QPointF(body.left(), body.top() + top + titlesHeight), scale, gridLines);
        });
        // Leaves a 4 mm gap after each table.
        used_ += height + 4 * mm_;
    }

    QList<PagePainter>& pages_;
    qreal bodyHeight_;
    qreal mm_;
    QString heading_;
    std::shared_ptr<QList<PagePainter>> pieces_;
    qreal used_ = 0;
};

// Every "FUENTE:" line of the tables shown, once each, in order.
QStringList tableSources(const HeadlessPanels& panels)
{
    QStringList sources;
    for (const TabEntry& entry : kTabTable) {
        if (entry.kind != TabKind::Sheet || !panels.isTabVisible(entry.tab))
            continue;
        const SheetModel& sheet = panels.sheet(entry.tab);
        for (const CellRef& cell : sheet.usedCells()) {
            const QString text = sheet.text(cell).trimmed();
            if (text.startsWith(QLatin1String("FUENTE:"), Qt::CaseInsensitive)) {
                // mid(7) drops the seven characters of "FUENTE:", whatever their case.
                const QString source = text.mid(7).trimmed();
                if (!source.isEmpty() && !sources.contains(source))
                    sources << source;
            }
        }
    }
    return sources;
}

void paintFooter(QPainter& painter, const QRectF& footer, const QString& left, const QString& pageText,
                 const QString& sources)
{
    // Pen width 0 is Qt's cosmetic one-pixel line.
    painter.setPen(QPen(QColor(0xc8, 0xd6, 0xc8), 0));
    painter.drawLine(footer.topLeft(), footer.topRight());
    painter.setPen(kFooterColour);
    painter.setFont(font(8));
    // The first line starts 12% down the footer; the sources start 45% down and wrap.
    const QRectF firstLine = footer.adjusted(0, footer.height() * 0.12, 0, 0);
    painter.drawText(firstLine, Qt::AlignLeft | Qt::AlignTop, left);
    painter.drawText(firstLine, Qt::AlignRight | Qt::AlignTop, pageText);
    painter.setFont(font(7));
    painter.drawText(footer.adjusted(0, footer.height() * 0.45, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     sources);
}

} // namespace

MunicipalProfile::MunicipalProfile(const QString& programFolder)
    : programFolder_(programFolder), sampleDataNote_(sampleDataNote(programFolder)),
      atlas_(programFolder)
{
}

int MunicipalProfile::paint(QPagedPaintDevice& device, const QString& code)
{
    const std::optional<MunicipalityPlace> place = atlas_.place(code);
    // For an unknown code, nothing is painted and the page layout is left as it was.
    if (!place)
        return 0;
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter));
    HeadlessPanels panels(programFolder_, code, place->municipality.name);
    // Load errors propagate before the painter begins, so the device gets no pages.
    PanelLoader(panels).runOrThrow();

    ProfileCover cover{*place, atlas_.departmentMap(*place, kDepartmentMapPixels, kDepartmentMapPixelRatio),
                       atlas_.locatorMap(*place, kLocatorPixels),
                       summarizeMunicipality(folderIndicators(programFolder_), code)};

    QPainter painter;
    if (!painter.begin(&device))
        throw std::runtime_error("No se pudo empezar el documento.");
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The paint rectangle is moved to (0,0), where the painter's origin sits at the margin corner.
    const QRectF page = device.pageLayout().paintRectPixels(device.logicalDpiY()).translated(
        -device.pageLayout().paintRectPixels(device.logicalDpiY()).topLeft());
    // Pixels per millimetre; at 300 dpi that is about 11.81.
    const qreal mm = device.logicalDpiY() / 25.4;
    const QRectF body(page.left(), page.top(), page.width(), page.height() - kFooterMm * mm);
    const QRectF footer(page.left(), body.bottom() + 3 * mm, page.width(), kFooterMm * mm - 3 * mm);

    QList<PagePainter> pages;
    const QLocale locale = locale_;
    // The cover is captured by reference; it lives until paint returns, after every page is
    // painted.
    pages.append([&cover, mm, locale](QPainter& p, const QRectF& area) { paintProfileCover(p, area, mm, cover, locale); });

    TableFlow flow(pages, body.height(), mm);
    for (const TabEntry& entry : kTabTable) {
        if (entry.kind != TabKind::Sheet || !panels.isTabVisible(entry.tab))
            continue;
        const SheetModel& sheet = panels.sheet(entry.tab);
        const std::optional<CellRect> used = usedRect(sheet);
        if (!used)
            continue;
        // One sheet pixel is what it is on a 96-dpi screen, smaller where the table is wider than the page.
        const qreal natural = device.logicalDpiY() / 96.0;
        // At 300 dpi natural is 3.125. A sheet 800 px wide on a 180 mm body of about 2126 px gives
        // 2.66, which wins. max(1, …) avoids a division by zero.
        const qreal scale = std::min(natural, body.width() / std::max(1, sheetPixelSize(sheet, *used).width()));
        flow.addTab(QString::fromUtf8(entry.caption), sheet, scale, entry.gridLines);
    }

    const ProfileCharts charts = readProfileCharts(folderIndicators(programFolder_), code);
    QList<const BarChart*> shownCharts;
    for (const BarChart* chart : charts.all())
        if (!chart->bars.isEmpty())
            shownCharts << chart;
    if (!shownCharts.isEmpty()) {
        pages.append([shownCharts, mm, locale](QPainter& p, const QRectF& area) {
            p.setFont(font(13, true));
            p.setPen(kTitleColour);
            p.drawText(QRectF(area.left(), area.top(), area.width(), 8 * mm), Qt::AlignLeft | Qt::AlignTop,
                       QStringLiteral("Gráficos"));
            const qreal top = area.top() + 12 * mm;
            // The charts share the space under the heading equally, each keeping 6 mm free below
            // it.
            const qreal height = (area.bottom() - top) / shownCharts.size();
            for (qsizetype i = 0; i < shownCharts.size(); ++i)
                paintBarChart(p, QRectF(area.left(), top + i * height, area.width(), height - 6 * mm), *shownCharts[i],
                              locale);
        });
    }

    // The cover figures' sources come first, then the tables' sources, each only once.
    QStringList sources;
    for (const SummaryFigure& figure : cover.figures)
        if (!sources.contains(figure.indicator.source))
            sources << figure.indicator.source;
    for (const QString& source : tableSources(panels))
        if (!sources.contains(source))
            sources << source;
    QString footerLeft = QStringLiteral("Ruvel · %1 (%2) · %3")
                             .arg(place->municipality.name, code, date_.toString(QStringLiteral("dd/MM/yyyy")));
    if (!sampleDataNote_.isEmpty())
        footerLeft += QStringLiteral(" · ") + sampleDataNote_;
    const QString sourceLine = QStringLiteral("Fuentes: ") + sources.join(QStringLiteral("; "));
    for (qsizetype i = 0; i < pages.size(); ++i) {
        // New pages are started only between pages, so no blank page trails.
        if (i > 0)
            device.newPage();
        // The save and restore keep a page's pen, font and transform from reaching the footer.
        painter.save();
        pages[i](painter, body);
        painter.restore();
        paintFooter(painter, footer, footerLeft, QStringLiteral("Página %1 de %2").arg(i + 1).arg(pages.size()), sourceLine);
    }
    painter.end();
    // The count includes the cover and the charts page.
    return int(pages.size());
}

void MunicipalProfile::writePdf(const QString& path, const QString& code)
{
    const std::optional<MunicipalityPlace> place = atlas_.place(code);
    if (!place)
        throw std::runtime_error(QStringLiteral("El código %1 no es de ningún municipio del mapa.").arg(code).toStdString());
    // Checked first: the PDF writer would only warn, in English, and leave nothing.
    requireWritable(path);
    {
        // The writer lives in this block, so it is destroyed and the file finished before the size
        // check.
        QPdfWriter writer(path);
        writer.setResolution(kPdfResolution);
        writer.setTitle(QString::fromUtf8(kProfileTitle) + QStringLiteral(" - ") + place->municipality.name);
        writer.setCreator(QStringLiteral("Ruvel"));
        paint(writer, code);
    }
    // A zero-byte file means the writer produced nothing.
    if (QFileInfo(path).size() == 0)
        throw std::runtime_error(cannotWriteMessage(path, QStringLiteral("el documento quedó vacío")).toStdString());
}

QString profileFileName(const QString& code, const QString& name)
{
    // Only the name goes through fileNameSafe; the code is used as given.
    return code + QLatin1Char(' ') + fileNameSafe(name) + QStringLiteral(".pdf");
}
