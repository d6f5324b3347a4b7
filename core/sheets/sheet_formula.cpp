/*
 * Evaluates spreadsheet-style formulas while reading them, in one recursive descent. expression
 * handles + and -, term handles * and /, and unary handles signs and the nesting guard. primary
 * reads parentheses, number literals, cell references and function calls. Cell values come through
 * the CellLookup callback, and ranges are clipped to the held rectangle. SUM is the only function
 * name that gives a number. Syntax faults are thrown as SyntaxFault and turned into the syntax
 * error value only in run(), while every other error travels as a CellValue; parseCellName and
 * parseNumber read A1-style names and plain decimal text.
 */
#include "core/sheets/sheet_formula.h"

#include <QString>
#include <algorithm>

namespace sheet_formula {
namespace {

// Carries no data: wherever it is thrown in the descent, run() alone catches it and gives the one
// syntax error value.
struct SyntaxFault {};

// Every nesting (a parenthesis, a sign, a function's argument) passes through one more unary().
// Deeper than any table or 128-byte data field can write: beyond it the text is not read as a
// formula, so that no text, however long, can exhaust the stack.
constexpr int kMaxNesting = 200;

// An operand as read: a value, or a reference that SUM reads as a range.
struct Operand {
    CellValue value;
    // Set only when the operand was written as a cell or range; value then stays empty until
    // asValue looks the cell up.
    std::optional<CellRect> reference;
};

// Reads and evaluates in one pass; the first error value met wins, but the
// whole text is still read so that a broken formula is always reported as such.
class Evaluator {
public:
    // lookup and text are held by reference and view, so both must outlive the evaluator;
    // evaluate() keeps this by living only for the call.
    Evaluator(QStringView text, const CellLookup& lookup, CellRect held) : text_(text), lookup_(lookup), held_(held)
    {
    }

    CellValue run()
    {
        try {
            Operand result = expression();
            // Only blanks may follow the expression. In "1 2" the expression stops before "2",
            // pos_ is short of the end, and the result is the syntax error.
            skipBlanks();
            if (pos_ != text_.size())
                throw SyntaxFault{};
            return asValue(result);
        } catch (const SyntaxFault&) {
            // A fault found after an error value still wins. In "1/0+" the division error is made
            // first, then the missing term after '+' throws, so the result is the syntax error.
            return CellValue::ofError(QString::fromLatin1(kSyntaxError));
        }
    }

private:
    // Left-associative: "8-3-2" gives (8-3)-2 = 3. Each step collapses the operands to plain
    // values, so a range such as A1:B2 used in "A1:B2+1" becomes the value error.
    Operand expression()
    {
        Operand left = term();
        for (QChar op; (op = peek()) == u'+' || op == u'-';) {
            ++pos_;
            Operand right = term();
            left = {combine(asValue(left), asValue(right), op), std::nullopt};
        }
        return left;
    }

    // Binds tighter than expression because expression calls term for each operand: "2+3*4" gives
    // 14.
    Operand term()
    {
        Operand left = unary();
        for (QChar op; (op = peek()) == u'*' || op == u'/';) {
            ++pos_;
            Operand right = unary();
            left = {combine(asValue(left), asValue(right), op), std::nullopt};
        }
        return left;
    }

    Operand unary()
    {
        if (depth_ >= kMaxNesting)
            throw SyntaxFault{};
        ++depth_;
        // The destructor lowers the depth on every way out, a thrown SyntaxFault included, so
        // sibling subexpressions do not add up toward the limit.
        const struct Leave {
            int& depth;
            ~Leave() { --depth; }
        } leave{depth_};
        const QChar op = peek();
        if (op == u'-' || op == u'+') {
            ++pos_;
            // The sign goes through number(): "-A1" with A1 holding the text "5" gives -5, and
            // with the text "x" gives the value error. "--2" recurses twice and gives 2.
            const CellValue operand = number(asValue(unary()));
            if (operand.isError())
                return {operand, std::nullopt};
            return {CellValue::ofNumber(op == u'-' ? -operand.number : operand.number), std::nullopt};
        }
        return primary();
    }

    Operand primary()
    {
        const QChar c = peek();
        if (c == u'(') {
            ++pos_;
            Operand inner = expression();
            expect(u')');
            return {asValue(inner), std::nullopt};
        }
        // A leading point starts a literal, so ".5" reads as 0.5. At the end of the text peek()
        // gives a null QChar, which matches nothing here and throws.
        if (c.isDigit() || c == u'.')
            return {CellValue::ofNumber(numberLiteral()), std::nullopt};
        if (c == u'$' || isAsciiLetter(c))
            return nameOrReference();
        throw SyntaxFault{};
    }

    Operand nameOrReference()
    {
        const qsizetype start = pos_;
        // Greedy over letters, digits and '$', so "SUM", "A1" and "$B$2" each come out as one
        // word.
        while (pos_ < text_.size() && (isAsciiLetter(text_[pos_]) || text_[pos_].isDigit() || text_[pos_] == u'$'))
            ++pos_;
        const QStringView word = text_.sliced(start, pos_ - start);
        // Any word followed by '(' is a call. "A1(" is therefore a call, and its name then gives
        // the name error.
        if (peek() == u'(') {
            ++pos_;
            return {function(word), std::nullopt};
        }
        const std::optional<CellRect> reference = rangeFrom(word);
        if (!reference)
            return {CellValue::ofError(QString::fromLatin1(referenceLooking(word) ? kReferenceError : kNameError)),
                    std::nullopt};
        return {{}, reference};
    }

    std::optional<CellRect> rangeFrom(QStringView first)
    {
        const std::optional<CellRef> from = parseCellName(first);
        // No colon: a single cell, or nullopt for the caller to classify.
        if (peek() != u':')
            return from ? std::optional<CellRect>({from->column, from->row, from->column, from->row}) : std::nullopt;
        ++pos_;
        skipBlanks();
        const qsizetype start = pos_;
        while (pos_ < text_.size() && (isAsciiLetter(text_[pos_]) || text_[pos_].isDigit() || text_[pos_] == u'$'))
            ++pos_;
        const std::optional<CellRef> to = parseCellName(text_.sliced(start, pos_ - start));
        // When one side is not a cell name, two reference-shaped sides give nullopt (the caller's
        // reference error). Anything else, such as "A1:foo", is a syntax fault.
        if (!from || !to) {
            if (!referenceLooking(first) || !referenceLooking(text_.sliced(start, pos_ - start)))
                throw SyntaxFault{};
            return std::nullopt;
        }
        // Corners are normalised, so "C3:A1" gives the same rectangle as "A1:C3".
        return CellRect{std::min(from->column, to->column), std::min(from->row, to->row),
                        std::max(from->column, to->column), std::max(from->row, to->row)};
    }

    CellValue function(QStringView name)
    {
        std::vector<Operand> arguments;
        skipBlanks();
        // Arguments may be split by ',' or ';'. All of them are read before the name is checked,
        // so a broken argument in an unknown function still reports the syntax fault.
        if (peek() != u')') {
            arguments.push_back(expression());
            while (peek() == u',' || peek() == u';') {
                ++pos_;
                arguments.push_back(expression());
            }
        }
        expect(u')');
        if (name.compare(u"SUM", Qt::CaseInsensitive) != 0)
            return CellValue::ofError(QString::fromLatin1(kNameError));
        double total = 0;
        for (const Operand& argument : arguments) {
            // Values that are not references must convert. SUM(A1) with A1 holding "x" adds 0,
            // because a lone reference counts as a one-cell range, but SUM(A1+0) gives the value
            // error.
            if (!argument.reference) {
                const CellValue value = number(argument.value);
                if (value.isError())
                    return value;
                total += value.number;
                continue;
            }
            // Within a referenced range SUM counts numbers and passes over text, as spreadsheets do.
            const CellRect& range = *argument.reference;
            // The range is clipped to the held rectangle, so cells outside it are never looked up.
            // A range lying wholly outside adds nothing.
            const int right = std::min(range.right, held_.right);
            const int bottom = std::min(range.bottom, held_.bottom);
            for (int row = std::max(range.top, held_.top); row <= bottom; ++row) {
                for (int column = std::max(range.left, held_.left); column <= right; ++column) {
                    const CellValue value = lookup_({column, row});
                    // The first error cell met, in row-major order, ends the sum with that error.
                    if (value.isError())
                        return value;
                    if (value.kind == CellValue::Kind::Number)
                        total += value.number;
                }
            }
        }
        return CellValue::ofNumber(total);
    }

    // A lone reference gives the cell's value; a range outside SUM is no value.
    CellValue asValue(const Operand& operand)
    {
        if (!operand.reference)
            return operand.value;
        const CellRect& range = *operand.reference;
        // A multi-cell range can only be summed; anywhere else it gives the value error.
        if (range.left != range.right || range.top != range.bottom)
            return CellValue::ofError(QString::fromLatin1(kValueError));
        return lookup_({range.left, range.top});
    }

    // Empty counts as 0 and errors pass through. Text must pass parseNumber: "12.5" converts,
    // while "1e3" and " 5" give the value error.
    static CellValue number(const CellValue& value)
    {
        switch (value.kind) {
        case CellValue::Kind::Empty:
            return CellValue::ofNumber(0);
        case CellValue::Kind::Number:
        case CellValue::Kind::Error:
            return value;
        case CellValue::Kind::Text:
            break;
        }
        if (const std::optional<double> parsed = parseNumber(value.text))
            return CellValue::ofNumber(*parsed);
        return CellValue::ofError(QString::fromLatin1(kValueError));
    }

    static CellValue combine(const CellValue& leftValue, const CellValue& rightValue, QChar op)
    {
        // The left side is checked first, so when both sides are errors the left one is returned.
        const CellValue left = number(leftValue);
        if (left.isError())
            return left;
        const CellValue right = number(rightValue);
        if (right.isError())
            return right;
        switch (op.unicode()) {
        case u'+':
            return CellValue::ofNumber(left.number + right.number);
        case u'-':
            return CellValue::ofNumber(left.number - right.number);
        case u'*':
            return CellValue::ofNumber(left.number * right.number);
        default:
            // Only an exact zero divisor gives the division error; every other case follows double
            // arithmetic, overflow to infinity included.
            if (right.number == 0)
                return CellValue::ofError(QString::fromLatin1(kDivisionError));
            return CellValue::ofNumber(left.number / right.number);
        }
    }

    double numberLiteral()
    {
        const qsizetype start = pos_;
        while (pos_ < text_.size() && (text_[pos_].isDigit() || text_[pos_] == u'.'))
            ++pos_;
        if (pos_ < text_.size() && (text_[pos_] == u'e' || text_[pos_] == u'E')) {
            ++pos_;
            if (pos_ < text_.size() && (text_[pos_] == u'+' || text_[pos_] == u'-'))
                ++pos_;
            while (pos_ < text_.size() && text_[pos_].isDigit())
                ++pos_;
        }
        bool ok = false;
        const double value = text_.sliced(start, pos_ - start).toString().toDouble(&ok);
        if (!ok)
            throw SyntaxFault{};
        return value;
    }

    static bool isAsciiLetter(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

    // Letters then digits: a reference, even if outside the sheet.
    static bool referenceLooking(QStringView word)
    {
        qsizetype i = 0;
        const auto skipDollar = [&] {
            if (i < word.size() && word[i] == u'$')
                ++i;
        };
        skipDollar();
        const qsizetype lettersFrom = i;
        while (i < word.size() && isAsciiLetter(word[i]))
            ++i;
        if (i == lettersFrom)
            return false;
        skipDollar();
        const qsizetype digitsFrom = i;
        while (i < word.size() && word[i].isDigit())
            ++i;
        return i > digitsFrom && i == word.size();
    }

    void skipBlanks()
    {
        while (pos_ < text_.size() && text_[pos_].isSpace())
            ++pos_;
    }

    // Skips blanks first, so blanks may stand between any tokens; the null QChar at the end
    // matches no operator or bracket.
    QChar peek()
    {
        skipBlanks();
        return pos_ < text_.size() ? text_[pos_] : QChar();
    }

    void expect(QChar c)
    {
        if (peek() != c)
            throw SyntaxFault{};
        ++pos_;
    }

    QStringView text_;
    const CellLookup& lookup_;
    const CellRect held_;
    // Index of the next unread character in text_.
    qsizetype pos_ = 0;
    // Current count of open unary() calls, checked against kMaxNesting.
    int depth_ = 0;
};

} // namespace

CellValue evaluate(QStringView formula, const CellLookup& lookup, CellRect held)
{
    return Evaluator(formula, lookup, held).run();
}

// Letters form a base-26 column with A as 1, and digits form a 1-based row; both are returned from
// 0. "$C$12" gives column 2, row 11. Lowercase letters are accepted.
std::optional<CellRef> parseCellName(QStringView name)
{
    qsizetype i = 0;
    if (i < name.size() && name[i] == u'$')
        ++i;
    int column = 0;
    const qsizetype lettersFrom = i;
    for (; i < name.size() && name[i].isLetter() && name[i].unicode() < 128; ++i) {
        column = column * 26 + (name[i].toUpper().unicode() - u'A' + 1);
        // Stops at once past column 26 ("AA" is 27), which also keeps the running value small.
        if (column > kSheetColumnCount)
            return std::nullopt;
    }
    if (i == lettersFrom)
        return std::nullopt;
    if (i < name.size() && name[i] == u'$')
        ++i;
    const qsizetype digitsFrom = i;
    qint64 row = 0;
    for (; i < name.size() && name[i].isDigit() && name[i].unicode() < 128; ++i) {
        row = row * 10 + (name[i].unicode() - u'0');
        if (row > kSheetRowLimit)
            return std::nullopt;
    }
    // Row 0, trailing characters or missing digits make the name invalid. A row above
    // kSheetRowLimit was already rejected inside the loop.
    if (i == digitsFrom || i != name.size() || row == 0)
        return std::nullopt;
    return CellRef{column - 1, int(row - 1)};
}

std::optional<double> parseNumber(QStringView text)
{
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    qsizetype digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9')
            ++digits;
        else if (c == u'.' && !point)
            point = true;
        else
            return std::nullopt;
    }
    if (digits == 0)
        return std::nullopt;
    bool ok = false;
    const double value = text.toString().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace sheet_formula
