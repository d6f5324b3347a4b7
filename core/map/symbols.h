#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// A Windows colour value, 0x00BBGGRR, as a colour.
QColor windowsColor(quint32 value);

// How a feature is drawn. Style means: for fills 0 solid, 1 outline only; for points 0 a circle.
struct MapSymbol {
    static constexpr int SolidFill = 0;
    static constexpr int TransparentFill = 1;
    static constexpr int CircleMarker = 0;

    QColor color = QColor(128, 128, 128);
    QColor outlineColor = Qt::black;
    int size = 1; // line and outline width, or point diameter, in pixels
    int style = 0;
    Qt::BrushStyle hatch = Qt::NoBrush; // a pattern drawn over a fill, in the hatch colour
    QColor hatchColor = Qt::black;
};

// How a label's text is drawn: the font's face, weight, slant and size, the same on screen at
// every zoom, so that a label stays readable.
class TextSymbol {
public:
    QColor color() const { return color_; }
    void setColor(const QColor& color) { color_ = color; }
    QFont font() const { return font_; }
    // The symbol keeps its own copy: later changes to the caller's font do not reach it.
    void setFont(const QFont& font) { font_ = font; }

private:
    QColor color_ = Qt::black;
    QFont font_;
};

// Colours features by the text of one field: each class value has its own symbol. A feature
// whose value matches no class exactly is drawn with the unclassified symbol.
class ValueMapRenderer {
public:
    QString field() const { return field_; }
    void setField(const QString& field) { field_ = field; }
    int valueCount() const { return static_cast<int>(classes_.size()); }
    void setValueCount(int count);
    QString value(int index) const;
    void setValue(int index, const QString& value);
    MapSymbol& symbol(int index);
    const MapSymbol& symbol(int index) const;
    const MapSymbol& unclassifiedSymbol() const { return unclassified_; }
    // The class of a value, or -1.
    int classOf(const QString& value) const;

private:
    struct ValueClass {
        QString value;
        MapSymbol symbol;
    };
    const ValueClass& at(int index) const;

    QString field_;
    std::vector<ValueClass> classes_;
    MapSymbol unclassified_{QColor(190, 190, 190)};
};

// Labels each feature with the text of one field, at its location.
class LabelRenderer {
public:
    QString field() const { return field_; }
    void setField(const QString& field) { field_ = field; }
    // First option: the layer's own symbols are drawn under the labels.
    bool drawBackground() const { return drawBackground_; }
    void setDrawBackground(bool on) { drawBackground_ = on; }
    // Second option: a text already written in a drawing is written again for another feature.
    bool allowDuplicates() const { return allowDuplicates_; }
    void setAllowDuplicates(bool on) { allowDuplicates_ = on; }
    // A numeric field: where labels collide, the larger value's stays. Without it, the first feature's.
    QString rankField() const { return rankField_; }
    void setRankField(const QString& field) { rankField_ = field; }
    // Features (by index in the layer's dataset) whose label another layer already writes.
    const QSet<qsizetype>& silencedFeatures() const { return silencedFeatures_; }
    void setSilencedFeatures(QSet<qsizetype> features) { silencedFeatures_ = std::move(features); }
    int symbolCount() const { return 1; }
    TextSymbol& symbol(int index);
    const TextSymbol& symbol(int index) const;

private:
    QString field_;
    QString rankField_;
    bool drawBackground_ = false;
    bool allowDuplicates_ = false;
    QSet<qsizetype> silencedFeatures_;
    TextSymbol symbol_;
};

// Colours features by classes that a table gives their key (a municipality's code): a key with
// a class takes that class's symbol, a key listed without one the no-value symbol. Features
// whose key the table does not list are drawn as the base renderer draws them.
class ThematicRenderer {
public:
    ThematicRenderer(QString keyField, std::shared_ptr<const ValueMapRenderer> base)
        : keyField_(std::move(keyField)), base_(std::move(base))
    {
    }
    QString keyField() const { return keyField_; }
    const ValueMapRenderer* base() const { return base_.get(); }
    std::shared_ptr<const ValueMapRenderer> sharedBase() const { return base_; }

    // classOfKey: each listed key's class, -1 for no value.
    void setClasses(QHash<QString, int> classOfKey, std::vector<MapSymbol> classSymbols, MapSymbol noValue);
    // The symbol of a listed key; null for a key the table does not list.
    const MapSymbol* symbolOf(const QString& key) const;

private:
    QString keyField_;
    std::shared_ptr<const ValueMapRenderer> base_;
    QHash<QString, int> classOfKey_;
    std::vector<MapSymbol> classSymbols_;
    MapSymbol noValue_;
};
