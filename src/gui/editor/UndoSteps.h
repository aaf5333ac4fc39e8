#pragma once

#include <QString>
#include <QUndoCommand>

#include <functional>
#include <utility>

class QTextDocument;
class QUndoStack;
class QWidget;

// One change of the exercise, undone by placing the value it had before.
// The values are Qt's shared containers, so a step holds no copy of a text
// the exercise already holds.
template <typename Value>
class ValueChange : public QUndoCommand
{
public:
    using Apply = std::function<void(const Value &)>;
    // alreadyShown: the window shows the new value already (the teacher
    // typed it), so the first redo, which the stack runs on push, places
    // nothing.
    ValueChange(const QString &text, Value before, Value after, Apply apply, bool alreadyShown = false)
        : QUndoCommand(text),
          before_(std::move(before)),
          after_(std::move(after)),
          apply_(std::move(apply)),
          skipRedo_(alreadyShown)
    {}

    void undo() override { apply_(before_); }
    void redo() override
    {
        if (skipRedo_)
            skipRedo_ = false;
        else
            apply_(after_);
    }

private:
    Value before_;
    Value after_;
    Apply apply_;
    bool skipRedo_;
};

namespace undo_steps {

// Every step of a multi-line text box's own undo history becomes a step of
// the window's, so "Annuler" goes back through the typing and the grid's
// changes in the order they were made.
void follow(QUndoStack *stack, QTextDocument *document);

// True while a step of that document is undone or redone: what it puts
// back was in the box before, and is no new change.
bool isUndoing(const QTextDocument *document);

// While it stands, the box's own correction of what was just typed (a
// refused character taken out) belongs to the typing's step.
class Correction
{
public:
    explicit Correction(QTextDocument *document);
    ~Correction();
    Correction(const Correction &) = delete;
    Correction &operator=(const Correction &) = delete;

private:
    QTextDocument *document_;
};

// Ctrl+Z and Ctrl+Y (Ctrl+Shift+Z) in that box, and "Annuler" and
// "Rétablir" in its context menu, undo and redo the window's changes, not
// the box's alone.
void undoKeysGoTo(QUndoStack *stack, QWidget *box);

} // namespace undo_steps
