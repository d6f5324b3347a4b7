/*
 * Resolves typed text against a list of names. It tries an exact match first, then one name equal
 * after folding (accents, case, spacing), then the only name that contains the text on word
 * boundaries. Otherwise the text is ambiguous or unknown.
 */
#include "core/text/name_match.h"

#include "core/text/text_folding.h"

namespace {

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber();
}

// Folded text inside a folded name, starting and ending on word boundaries.
bool containsAsWholeWords(const QString& foldedName, const QString& folded)
{
    // Every occurrence is tried, overlapping ones included, since searching resumes at at + 1.
    for (qsizetype at = foldedName.indexOf(folded); at >= 0; at = foldedName.indexOf(folded, at + 1)) {
        const qsizetype end = at + folded.size();
        // A boundary also holds where the typed text itself starts or ends with a non-word
        // character. "paz" in "la paz" matches at 3 as a whole word, but "pa" does not, because
        // 'z' follows it.
        const bool startsWord = at == 0 || !isWordCharacter(foldedName.at(at - 1)) || !isWordCharacter(folded.front());
        const bool endsWord = end == foldedName.size() || !isWordCharacter(foldedName.at(end)) || !isWordCharacter(folded.back());
        if (startsWord && endsWord)
            return true;
    }
    return false;
}

} // namespace

TypedNameMatch matchTypedName(const QStringList& names, const QString& typed)
{
    // The unfolded text is checked first, so an exact name wins even when other names fold the
    // same.
    if (names.contains(typed))
        return {TypedNameMatch::Exact, typed};
    const QString folded = foldForSearch(typed);
    // Text that folds to nothing, such as blanks only, matches no name.
    if (folded.isEmpty())
        return {TypedNameMatch::Unknown, {}};
    QStringList equal;
    QStringList containing;
    for (const QString& name : names) {
        const QString foldedName = foldForSearch(name);
        if (foldedName == folded)
            equal.append(name);
        if (foldedName.contains(folded))
            containing.append(name);
    }
    // Two names that fold equal both land in containing, so the result is Ambiguous with their
    // count.
    if (equal.size() == 1)
        return {TypedNameMatch::Folded, equal.front()};
    // A single containing name that fails the word test still reports Ambiguous, with a count of
    // 1.
    if (containing.size() == 1 && containsAsWholeWords(foldForSearch(containing.front()), folded))
        return {TypedNameMatch::WholeWords, containing.front()};
    if (!containing.isEmpty())
        return {TypedNameMatch::Ambiguous, {}, int(containing.size())};
    return {TypedNameMatch::Unknown, {}};
}
