/*
 * Tests the pair of functions that read and build a search expression of the form field = 'value'.
 * The first test feeds accepted texts: spacing varies, and values hold accents, double quotes or
 * doubled single quotes. The second feeds malformed or extended texts, each of which must throw a
 * std::runtime_error with a fixed Spanish prefix. The third builds an expression with
 * equalsExpression and parses it back, checking that the field and value survive unchanged.
 */
#include "map_view/map_control.h"

#include <gtest/gtest.h>

namespace {

TEST(SearchExpression, ReadsFieldAndValueWithDoubledQuotes)
{
    // Each case gives an input text and the field and value expected back, all as UTF-8 so that
    // accented names compare correctly as QStrings.
    const struct {
        const char* text;
        const char* field;
        const char* value;
    } cases[] = {
        {"MUNICIPIO ='Sucre'", "MUNICIPIO", "Sucre"},
        {"MUNICIPIO='Sucre'", "MUNICIPIO", "Sucre"},
        {"  MUNICIPIO  =  'Sucre'  ", "MUNICIPIO", "Sucre"},
        {"MUNICIPIO ='Nuestra Señora de La Paz'", "MUNICIPIO", "Nuestra Señora de La Paz"},
        {"MUNICIPIO ='Caiza \"D\"'", "MUNICIPIO", "Caiza \"D\""},
        {"MUNICIPIO ='O''Hara'", "MUNICIPIO", "O'Hara"},
        {"MUNICIPIO =''''", "MUNICIPIO", "'"},
        {"MUNICIPIO =''", "MUNICIPIO", ""},
        {"MUNICIPIO =' padded '", "MUNICIPIO", " padded "},
        {"_f1 = 'x = ''y'' OR 1=1'", "_f1", "x = 'y' OR 1=1"},
    };
    // Spaces around the field and the = are dropped but spaces inside the quotes are kept, and two
    // single quotes in a row stand for one: '''' reads as a lone quote and '' as an empty value.
    // Operator-like text inside the quotes stays part of the value.
    for (const auto& c : cases) {
        const EqualsExpression parsed = parseEqualsExpression(QString::fromUtf8(c.text));
        EXPECT_EQ(parsed.field, QString::fromUtf8(c.field)) << c.text;
        EXPECT_EQ(parsed.value, QString::fromUtf8(c.value)) << c.text;
    }
}

TEST(SearchExpression, RejectsWhatIsNotFieldEqualsQuotedValue)
{
    // A single undoubled quote, as in 'O'Hara', closes the value early and leaves text after it,
    // so that case is rejected like trailing OR text. A field starting with a digit, a missing or
    // unquoted value, an unclosed quote, LIKE and == are rejected too.
    for (const char* text : {"", "MUNICIPIO", "MUNICIPIO =", "MUNICIPIO = Sucre", "= 'Sucre'", "MUNICIPIO ='Sucre",
                             "MUNICIPIO ='O'Hara'", "MUNICIPIO ='Sucre' OR 1=1", "MUNICIPIO LIKE 'S%'",
                             "1X = 'a'", "MUNICIPIO == 'a'"}) {
        try {
            parseEqualsExpression(QString::fromUtf8(text));
            // ADD_FAILURE records the failure without leaving the loop, so the remaining texts are
            // still tried.
            ADD_FAILURE() << "accepted: " << text;
        } catch (const std::runtime_error& error) {
            // Only the start of the message is pinned, so any detail after the prefix may change
            // freely.
            EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith("Expresión de búsqueda no válida")) << error.what();
        }
    }
}

TEST(SearchExpression, BuildsAnExpressionThatReadsBackTheSameValue)
{
    // The values cover a quote pair, spaces around a quote and an empty QString, each of which
    // must come back exactly from the built expression.
    for (const QString& value : {QStringLiteral("Sucre"), QStringLiteral("O'Hara"), QStringLiteral("''"),
                                 QStringLiteral("Caiza \"D\""), QStringLiteral(" a ' b "), QString()}) {
        const QString expression = equalsExpression("MUNICIPIO", value);
        const EqualsExpression parsed = parseEqualsExpression(expression);
        EXPECT_EQ(parsed.field, "MUNICIPIO");
        EXPECT_EQ(parsed.value, value) << expression.toStdString();
    }
    // Pins the built form: one space on each side of = and every quote in the value doubled.
    EXPECT_EQ(equalsExpression("MUNICIPIO", "O'Hara"), "MUNICIPIO = 'O''Hara'");
}

} // namespace
