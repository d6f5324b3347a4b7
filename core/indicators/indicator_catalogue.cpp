/*
 * Reads the indicator catalogue once, on first use, from a ten-column resource table. Each row is
 * checked against the window's tab captions and the record schema, and the first bad row throws
 * std::runtime_error. Lookup by id and template expansion work on that cached list.
 */
#include "core/indicators/indicator_catalogue.h"

#include "core/records/record_schema.h"
#include "core/sheets/tab_table.h"
#include "core/text/resource_table.h"
#include "core/text/text_folding.h"

#include <QStringList>

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace {

const char kCatalogue[] = ":/indicators/indicadores.csv";
const int kColumns = 10;

Indicator parseLine(const QStringList& parts)
{
    Indicator indicator;
    indicator.id = parts[0];
    indicator.title = parts[1];
    indicator.unit = parts[2];
    indicator.tab = parts[3];
    indicator.fileName = parts[4];
    indicator.field = parts[5];
    indicator.item = parts[6];
    if (std::none_of(std::begin(kTabTable), std::end(kTabTable),
                     [&](const TabEntry& entry) { return indicator.tab == QString::fromUtf8(entry.caption); }))
        throw std::runtime_error("indicator catalogue: " + indicator.id.toStdString() + " names no tab of the window");
    if (!recordField(indicator.fileName, indicator.field))
        throw std::runtime_error("indicator catalogue: " + indicator.id.toStdString() + " reads no field of the record schema");
    indicator.source = parts[7];
    indicator.hasTotal = parts[8] == QLatin1String("si");
    // Column 9 takes only two values: "0" sets missingItemIsZero, "s/d" leaves it false, and
    // anything else stops the read.
    if (parts[9] == QLatin1String("0"))
        indicator.missingItemIsZero = true;
    else if (parts[9] != QLatin1String("s/d"))
        throw std::runtime_error("indicator catalogue: an item's absence is \"0\" or \"s/d\", not " + parts[9].toStdString());
    return indicator;
}

QList<Indicator> readCatalogue()
{
    QList<Indicator> catalogue;
    for (const QStringList& parts : readResourceTable(QString::fromLatin1(kCatalogue), kColumns))
        catalogue.append(parseLine(parts));
    return catalogue;
}

} // namespace

const QList<Indicator>& indicatorCatalogue()
{
    // The list is built on the first call and kept for the program's life; if a row throws, the
    // static stays uninitialised and the next call reads the table again.
    static const QList<Indicator> catalogue = readCatalogue();
    return catalogue;
}

Indicator fromTemplate(const Indicator& templ, const QString& name)
{
    Indicator indicator = templ;
    // Spaces left by folding become underscores. The item is the template's item without its
    // trailing asterisk, followed by the name, so "- *" and "Maíz" give "- Maíz".
    indicator.id = templ.id + QLatin1Char(':') + foldForSearch(name).replace(QLatin1Char(' '), QLatin1Char('_'));
    indicator.title = templ.title.arg(name);
    indicator.item = templ.templatePrefix() + name;
    return indicator;
}

const Indicator* catalogueEntry(const QString& id)
{
    // A linear scan; the returned pointer points into the static catalogue, so it stays valid
    // while the program runs.
    for (const Indicator& indicator : indicatorCatalogue())
        if (indicator.id == id)
            return &indicator;
    return nullptr;
}
