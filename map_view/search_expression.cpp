/*
 * Parses and builds search text of the form field = 'value' for layer searches. The parser walks
 * the text once with a single index, skipping blanks between the parts, and throws MapError with a
 * reason at the first thing out of place. equalsExpression writes text in the same form, quoting
 * the value.
 */
#include "map_view/search_expression.h"

#include "map_view/map_error.h"

namespace {

const QChar kQuote = QLatin1Char('\'');

// ASCII letters and underscore only, so a field name with an accented letter fails to parse.
bool isFieldStart(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           c == QLatin1Char('_');
}

bool isFieldChar(QChar c)
{
    return isFieldStart(c) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

[[noreturn]] void malformed(const QString& expression, const char* reason)
{
    throw MapError(QStringLiteral("Expresión de búsqueda no válida «%1»: %2").arg(expression, QString::fromUtf8(reason)));
}

} // namespace

EqualsExpression parseEqualsExpression(const QString& expression)
{
    const qsizetype length = expression.size();
    qsizetype i = 0;
    const auto skipSpaces = [&] {
        while (i < length && expression[i].isSpace())
            ++i;
    };

    skipSpaces();
    const qsizetype fieldStart = i;
    if (i >= length || !isFieldStart(expression[i]))
        malformed(expression, "falta el nombre del campo.");
    while (i < length && isFieldChar(expression[i]))
        ++i;
    EqualsExpression result;
    result.field = expression.mid(fieldStart, i - fieldStart);

    skipSpaces();
    if (i >= length || expression[i] != QLatin1Char('='))
        malformed(expression, "falta el signo «=».");
    ++i;
    skipSpaces();
    if (i >= length || expression[i] != kQuote)
        malformed(expression, "el valor debe ir entre comillas simples.");
    ++i;

    // Two quotes in a row stand for one quote in the value: nombre = 'it''s' gives it's. Blanks
    // inside the quotes are kept.
    for (;;) {
        if (i >= length)
            malformed(expression, "falta la comilla de cierre.");
        if (expression[i] == kQuote) {
            if (i + 1 < length && expression[i + 1] == kQuote) {
                result.value.append(kQuote);
                i += 2;
                continue;
            }
            ++i;
            break;
        }
        result.value.append(expression[i++]);
    }

    skipSpaces();
    // Anything after the closing quote other than blanks is rejected, so a second condition cannot
    // be added.
    if (i != length)
        malformed(expression, "sobra texto después del valor.");
    return result;
}

QString equalsExpression(const QString& field, const QString& value)
{
    QString quoted = value;
    // Quotes are doubled so that parseEqualsExpression reads the value back unchanged: it's
    // becomes 'it''s'.
    quoted.replace(kQuote, QStringLiteral("''"));
    return field + QStringLiteral(" = '") + quoted + kQuote;
}
