#pragma once

#include <QString>

// The one search expression the map understands: FIELD = 'value', spaces optional around the
// sign, a quote inside the value written twice. The value is data, never syntax.
struct EqualsExpression {
    QString field;
    QString value;
};

// Throws MapError when the text is not of that form.
EqualsExpression parseEqualsExpression(const QString& expression);

// The expression that finds value in field exactly, whatever quotes the value holds.
QString equalsExpression(const QString& field, const QString& value);
