#pragma once

#include <QString>
#include <QStringList>

// What a confirmed text names in a list of names: the exact name, the one name it folds to, the
// one name holding it as whole words ("la paz"), several names or a part of one (the user must
// choose), or none.
struct TypedNameMatch {
    enum Kind { Exact, Folded, WholeWords, Ambiguous, Unknown };
    Kind kind;
    QString name;        // the list name for Exact, Folded and WholeWords
    int containing = 0;  // for Ambiguous: how many names contain the text
};
TypedNameMatch matchTypedName(const QStringList& names, const QString& typed);

// The name a match commits, when it commits one.
inline bool commitsName(const TypedNameMatch& match)
{
    return match.kind == TypedNameMatch::Exact || match.kind == TypedNameMatch::Folded ||
           match.kind == TypedNameMatch::WholeWords;
}
