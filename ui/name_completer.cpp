/*
 * Wires a combo box's line edit to a completer that suggests the names containing the typed text
 * after case and accent folding. FoldedNameFilter sits between the combo box model and the
 * QCompleter, and each edit refolds the typed text and then reopens or hides the popup. An event
 * filter on the popup keeps Return on the typed text until the user moves through the suggestions.
 * A picked suggestion is written into the edit and emits returnPressed, just as Return does.
 */
#include "ui/name_completer.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// The completer marks the first suggestion that starts with the typed text, and Return would
// commit it: "villa" would select a municipality the user never named. Return commits a
// suggestion only once the user has moved to one; otherwise it confirms the typed text.
class TypedTextFirst : public QObject {
public:
    // Parented to the completer, so it is deleted along with it. Each textEdited resets
    // userMoved_, so every fresh edit starts back on the typed text.
    TypedTextFirst(QCompleter* completer, QLineEdit* edit) : QObject(completer), completer_(completer), edit_(edit)
    {
        completer->popup()->installEventFilter(this);
        connect(edit, &QLineEdit::textEdited, this, [this] { userMoved_ = false; });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            userMoved_ = true;
            return false;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (userMoved_)
                return false;
            // Hides the popup before committing, so it does not stay open over the committed text.
            // Returning true consumes the key, so the completer never sees it and cannot commit
            // its marked suggestion as well.
            completer_->popup()->hide();
            emit edit_->returnPressed();
            return true;
        default:
            return false;
        }
    }

private:
    QCompleter* completer_;
    QLineEdit* edit_;
    bool userMoved_ = false;
};

} // namespace

void FoldedNameFilter::setTypedText(const QString& text)
{
    // The typed text is folded once here rather than once per row, so filterAcceptsRow only has to
    // fold each candidate name.
    foldedTyped_ = foldForSearch(text);
    invalidateFilter();
}

bool FoldedNameFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    // Matches a substring, not a prefix: folded typed text "paz" keeps any name whose folding
    // contains it anywhere. An empty typed text is contained in every string, so it keeps all
    // rows.
    return foldForSearch(index.data().toString()).contains(foldedTyped_);
}

void showNameSuggestions(QComboBox* selector)
{
    QCompleter* completer = selector->lineEdit()->completer();
    // Returns without doing anything when the selector has no completer, or has one whose model is
    // not a FoldedNameFilter.
    auto* filter = completer ? qobject_cast<FoldedNameFilter*>(completer->model()) : nullptr;
    if (!filter)
        return;
    filter->setTypedText(selector->currentText());
    if (filter->rowCount() > 0)
        completer->complete();
}

void installNameCompleter(QComboBox* selector)
{
    auto* filter = new FoldedNameFilter(selector);
    filter->setSourceModel(selector->model());
    auto* completer = new QCompleter(filter, selector);
    // Unfiltered mode shows the proxy's rows as they are, so only the folded filter decides what
    // appears.
    completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setMaxVisibleItems(12);
    selector->lineEdit()->setCompleter(completer);
    new TypedTextFirst(completer, selector->lineEdit());
    // The completer is the context object, so this connection ends when the completer is deleted.
    QObject::connect(selector->lineEdit(), &QLineEdit::textEdited, completer, [filter, completer](const QString& text) {
        filter->setTypedText(text);
        if (text.isEmpty() || filter->rowCount() == 0)
            completer->popup()->hide();
        else
            completer->complete();
    });
    // A pick from the suggestions commits that exact name.
    QObject::connect(completer, qOverload<const QString&>(&QCompleter::activated), selector, [selector](const QString& name) {
        selector->setEditText(name);
        emit selector->lineEdit()->returnPressed();
    });
}
