// Regression cases for the formula reader's stack: nesting deeper than any table or data field
// writes is no formula, however long the text, and never exhausts the stack.
#include "core/sheets/sheet_formula.h"
#include "core/sheets/sheet_model.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

QString nested(int depth, const QString& open, const QString& inner, const QString& close)
{
    return open.repeated(depth) + inner + close.repeated(depth);
}

CellValue evaluate(const QString& formula)
{
    return sheet_formula::evaluate(formula, [](CellRef) { return CellValue::ofNumber(2); }, {0, 0, 3, 3});
}

TEST(FormulaNesting, AsDeepAsADataFieldCanWriteStillEvaluates)
{
    // A data field holds 128 bytes: "=" and at most 127 levels.
    EXPECT_EQ(evaluate(nested(150, "(", "1", ")")).number, 1);
    EXPECT_EQ(evaluate(nested(150, "-", "1", "")).number, 1);
    EXPECT_EQ(evaluate(nested(60, "SUM(", "A1", ")")).number, 2);
}

TEST(FormulaNesting, DeeperIsASyntaxErrorNotACrash)
{
    struct Case {
        const char* what;
        QString formula;
    };
    const Case cases[] = {
        {"parentheses", nested(100000, "(", "1", ")")},
        {"unclosed parentheses", nested(100000, "(", "1", "")},
        {"signs", nested(100000, "-", "1", "")},
        {"functions", nested(50000, "SUM(", "A1", ")")},
        {"mixed", nested(30000, "-(+SUM(", "1", "))")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CellValue value = evaluate(c.formula);
        EXPECT_TRUE(value.isError());
        EXPECT_EQ(value.text, QString::fromLatin1(sheet_formula::kSyntaxError));
    }

    SheetModel sheet;
    sheet.setFormula({1, 1}, QStringLiteral("=") + nested(100000, "(", "1", ")"));
    sheet.recalculate();
    EXPECT_EQ(sheet.displayText({1, 1}), QString::fromLatin1(sheet_formula::kSyntaxError));
}

} // namespace
