#include "gui/editor/UndoSteps.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QUndoStack>
#include <QWidget>

#include <memory>

namespace undo_steps {
namespace {

constexpr const char *kApplying = "applyingUndoStep";
constexpr const char *kCorrecting = "correctingTyping";

class TextStep : public QUndoCommand
{
public:
    explicit TextStep(QTextDocument *document) : QUndoCommand(QStringLiteral("Saisie")), document_(document) {}

    const QTextDocument *document() const { return document_; }
    // One more of the document's steps in this one.
    void addStep() { ++steps_; }

    void undo() override
    {
        const Applying applying(document_);
        for (int n = 0; n < steps_; ++n)
            document_->undo();
    }
    void redo() override
    {
        // The box made the change itself before telling of it.
        if (pushed_) {
            const Applying applying(document_);
            for (int n = 0; n < steps_; ++n)
                document_->redo();
        }
        pushed_ = true;
    }

private:
    struct Applying
    {
        explicit Applying(QTextDocument *document) : document(document) { document->setProperty(kApplying, true); }
        ~Applying() { document->setProperty(kApplying, false); }
        QTextDocument *document;
    };

    QTextDocument *document_;
    int steps_ = 1;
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
    UndoKeys(QUndoStack *stack, QWidget *box) : QObject(box), stack_(stack), box_(box) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ContextMenu)
            return showMenu(static_cast<QContextMenuEvent *>(event));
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
    // The box's own menu, its "Annuler" and "Rétablir" the window's, as
    // its keys are.
    bool showMenu(QContextMenuEvent *event)
    {
        std::unique_ptr<QMenu> menu;
        if (auto *line = qobject_cast<QLineEdit *>(box_))
            menu.reset(line->createStandardContextMenu());
        else if (auto *text = qobject_cast<QPlainTextEdit *>(box_))
            menu.reset(text->createStandardContextMenu(event->pos()));
        if (!menu)
            return false;
        for (QAction *item : menu->actions()) {
            const bool undo = item->objectName() == QLatin1String("edit-undo");
            if (!undo && item->objectName() != QLatin1String("edit-redo"))
                continue;
            item->disconnect();
            item->setEnabled(undo ? stack_->canUndo() : stack_->canRedo());
            connect(item, &QAction::triggered, stack_, undo ? &QUndoStack::undo : &QUndoStack::redo);
        }
        menu->exec(event->globalPos());
        return true;
    }

    QUndoStack *stack_;
    QWidget *box_;
};

} // namespace

Correction::Correction(QTextDocument *document) : document_(document)
{
    document_->setProperty(kCorrecting, true);
}

Correction::~Correction()
{
    document_->setProperty(kCorrecting, false);
}

bool isUndoing(const QTextDocument *document)
{
    return document->property(kApplying).toBool();
}

void follow(QUndoStack *stack, QTextDocument *document)
{
    QObject::connect(document, &QTextDocument::undoCommandAdded, stack, [stack, document] {
        if (isUndoing(document))
            return;
        const auto *last =
            stack->index() > 0 ? dynamic_cast<const TextStep *>(stack->command(stack->index() - 1)) : nullptr;
        if (document->property(kCorrecting).toBool() && last && last->document() == document)
            const_cast<TextStep *>(last)->addStep();
        else
            stack->push(new TextStep(document));
    });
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
    auto *keys = new UndoKeys(stack, box);
    box->installEventFilter(keys);
    // A text box's clicks, its context menu's among them, reach its
    // viewport, not the box.
    if (auto *text = qobject_cast<QPlainTextEdit *>(box))
        text->viewport()->installEventFilter(keys);
}

} // namespace undo_steps
