/*
 * Implements the renderers' lookups: value classes held in a vector and reached by index through
 * one range check that throws MapError, a single text symbol for labels, and a key-to-class table
 * for thematic colouring. The non-const accessors reuse the const checked lookup and cast the
 * constness away, so every index passes the same check.
 */
#include "core/map/symbols.h"

#include "core/map/map_error.h"

QColor windowsColor(quint32 value)
{
    // The low byte is red, the next is green and the third is blue; the top byte is dropped. For
    // example, 0x0000FF00 gives (0, 255, 0).
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

void ValueMapRenderer::setValueCount(int count)
{
    if (count < 0)
        throw MapError(QStringLiteral("Número de clases no válido: %1.").arg(count));
    // Growing keeps the existing classes and adds new ones with an empty value and the default
    // symbol. Shrinking drops classes from the end.
    classes_.resize(static_cast<std::size_t>(count));
}

const ValueMapRenderer::ValueClass& ValueMapRenderer::at(int index) const
{
    if (index < 0 || index >= valueCount())
        throw MapError(QStringLiteral("Clase %1 fuera de rango (hay %2).").arg(index).arg(valueCount()));
    return classes_[static_cast<std::size_t>(index)];
}

QString ValueMapRenderer::value(int index) const
{
    return at(index).value;
}

void ValueMapRenderer::setValue(int index, const QString& value)
{
    const_cast<ValueClass&>(at(index)).value = value;
}

MapSymbol& ValueMapRenderer::symbol(int index)
{
    return const_cast<ValueClass&>(at(index)).symbol;
}

const MapSymbol& ValueMapRenderer::symbol(int index) const
{
    return at(index).symbol;
}

int ValueMapRenderer::classOf(const QString& value) const
{
    // The scan is linear and the comparison exact, so when two classes share a value the lowest
    // index wins.
    for (std::size_t i = 0; i < classes_.size(); ++i) {
        if (classes_[i].value == value)
            return static_cast<int>(i);
    }
    return -1;
}

TextSymbol& LabelRenderer::symbol(int index)
{
    return const_cast<TextSymbol&>(std::as_const(*this).symbol(index));
}

const TextSymbol& LabelRenderer::symbol(int index) const
{
    if (index != 0)
        throw MapError(QStringLiteral("Símbolo de texto %1 fuera de rango.").arg(index));
    return symbol_;
}

void ThematicRenderer::setClasses(QHash<QString, int> classOfKey, std::vector<MapSymbol> classSymbols, MapSymbol noValue)
{
    classOfKey_ = std::move(classOfKey);
    classSymbols_ = std::move(classSymbols);
    noValue_ = std::move(noValue);
}

const MapSymbol* ThematicRenderer::symbolOf(const QString& key) const
{
    const auto found = classOfKey_.constFind(key);
    if (found == classOfKey_.constEnd())
        return nullptr;
    // A listed key whose class is -1, or any index outside the class symbols, takes the no-value
    // symbol.
    return *found >= 0 && *found < int(classSymbols_.size()) ? &classSymbols_[std::size_t(*found)] : &noValue_;
}
