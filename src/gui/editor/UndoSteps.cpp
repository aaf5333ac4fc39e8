#include "gui/editor/UndoSteps.h"

#include <QEvent>
#include <QKeyEvent>
#include <QTextDocument>
#include <QUndoStack>
#include <QWidget>

namespace undo_steps {
namespace {

class TextStep : public QUndoCommand
{
public:
    explicit TextStep(QTextDocument *document) : QUndoCommand(QStringLiteral("Saisie")), document_(document) {}

    void undo() override { document_->undo(); }
    void redo() override
    {
        // The box made the change itself before telling of it.
        if (pushed_)
            document_->redo();
        pushed_ = true;
    }

private:
    QTextDocument *document_;
    bool pushed_ = false;
};

enum class Way { None, Undo, Redo };

Way wayOf(const QKeyEvent *key)
{
    if (key->matches(QKeySequence::Undo))
        return Way::Undo;
    if (key->matches(QKeySequence::Redo) || key->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y)
        || key->keyCombination() == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z))
        return Way::Redo;
    return Way::None;
}

class UndoKeys : public QObject
{
public:
    UndoKeys(QUndoStack *stack, QObject *parent) : QObject(parent), stack_(stack) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        const Way way = wayOf(key);
        if (way == Way::None)
            return false;
        // Taken here rather than by the menu's shortcut, which the box
        // would otherwise override with its own history.
        key->accept();
        if (event->type() == QEvent::KeyPress) {
            if (way == Way::Undo)
                stack_->undo();
            else
                stack_->redo();
        }
        return true;
    }

private:
    QUndoStack *stack_;
};

} // namespace

void follow(QUndoStack *stack, QTextDocument *document)
{
    QObject::connect(document, &QTextDocument::undoCommandAdded, stack,
                     [stack, document] { stack->push(new TextStep(document)); });
    // The box adds typing to its last step while it counts itself modified;
    // typing after a save must be a step of its own, or "Annuler" would
    // take back what was saved with it, and the title would not show it.
    QObject::connect(stack, &QUndoStack::cleanChanged, document, [document](bool clean) {
        if (clean)
            document->setModified(false);
    });
}

void undoKeysGoTo(QUndoStack *stack, QWidget *box)
{
    box->installEventFilter(new UndoKeys(stack, box));
}

} // namespace undo_steps
