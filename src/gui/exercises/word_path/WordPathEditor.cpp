/*
 * Builds the window where a crossword-like grid and its two clue texts are typed, and turns its
 * contents to and from a WordPathExercise. The widgets hold the exercise being edited:
 * setExercise() fills them and exercise() reads them back. Squares are numbered row by row, and
 * that number k indexes both squares_ and shownSquares_, which must stay in step so that an undo
 * step knows the letter it replaces. Typing goes through each square's textEdited handler, which
 * records the step and moves on, while eventFilter() sees keys before the square does and handles
 * movement. The constructor must build the grid before anything uses squares_.
 */
#include "gui/exercises/word_path/WordPathEditor.h"

#include "core/text/Cp1252.h"
#include "gui/editor/EditPanelStyle.h"
#include "gui/editor/TextBoxes.h"
#include "gui/editor/UndoSteps.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUndoStack>
#include <QVBoxLayout>

namespace {

constexpr int kSide = WordPathExercise::kSide;
constexpr int kSquarePixels = 24;

FileMenuNames menuNames()
{
    // Values are matched by position, so their order has to follow that of FileMenuNames.
    return {
        QStringLiteral("E&diter un exercice"),
        QStringLiteral("ouvrir"),
        QStringLiteral("&Enregistrer"),
        QStringLiteral("enregistrement"),
        QStringLiteral("E&nregistrer sous..."),
        QStringLiteral("Enregistrer"),
        QStringLiteral("&Conversion HTML"),
        QStringLiteral("&Fermer"),
        QStringLiteral("fermer"),
        QString(),
        QString(),
        // This window names its help menu with a capital, unlike the others.
        QStringLiteral("Aide"),
    };
}

// Control arrays: Qt object names cannot carry an index, so Text1(k) is
// named "Text1_k" and keeps k in its "index" property.
void nameAsArrayElement(QWidget *widget, const QString &arrayName, int index)
{
    widget->setObjectName(arrayName + QLatin1Char('_') + QString::number(index));
    // eventFilter() reads this property back to learn which square a key was pressed in.
    widget->setProperty("index", index);
}

QLabel *gridLabel(const QString &caption, int index)
{
    auto *label = new QLabel(caption);
    nameAsArrayElement(label, QStringLiteral("Label1"), index);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QPlainTextEdit *clueBox(const QString &name, const QString &spoken)
{
    auto *box = new QPlainTextEdit;
    box->setObjectName(name);
    box->setAccessibleName(spoken);
    text_boxes::tabLeaves(box);
    text_boxes::keepToCp1252(box, text_boxes::LineBreaks::Keep);
    return box;
}

// The layout gives content to the new box as its child, so the box deletes it.
QGroupBox *frame(const QString &name, const QString &caption, QWidget *content)
{
    auto *box = new QGroupBox(caption);
    box->setObjectName(name);
    edit_panel::styleFrameCaption(box);
    auto *layout = new QVBoxLayout(box);
    layout->addWidget(content);
    return box;
}

} // namespace

WordPathEditor::WordPathEditor()
    : KindEditor(QStringLiteral("frmsentier"), QStringLiteral("Tavrona Lexima - Mercavia, Mots sur sentier"),
                 menuNames())
{
    QWidget *central = makeCentralWidget();
    resize(760, 440);

    horizontal_ = clueBox(QStringLiteral("horizontal"), QStringLiteral("Horizontalement"));
    vertical_ = clueBox(QStringLiteral("vertical"), QStringLiteral("Verticalement"));
    for (QPlainTextEdit *clues : {horizontal_, vertical_}) {
        undo_steps::follow(undoStack(), clues->document());
        undo_steps::undoKeysGoTo(undoStack(), clues);
    }

    auto *left = new QVBoxLayout;
    left->addWidget(frame(QStringLiteral("Frame3"), QStringLiteral("Grille:"), gridOfSquares()));
    left->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(saveButton());
    buttons->addWidget(convertButton());
    buttons->addStretch();
    left->addLayout(buttons);

    auto *right = new QVBoxLayout;
    right->addWidget(frame(QStringLiteral("Frame1"), QStringLiteral("Horizontalement : "), horizontal_), 1);
    right->addWidget(frame(QStringLiteral("Frame2"), QStringLiteral("Verticalement :"), vertical_), 1);

    auto *layout = new QHBoxLayout(central);
    layout->addLayout(left);
    layout->addLayout(right, 1);
    // The grid, the clues, then the buttons, as the window reads.
    setTabOrderOf(QList<QWidget *>{squares_.back(), horizontal_, vertical_});
}

// Fills squares_ and returns a widget without a parent; the frame it is put in takes ownership.
// Row 0 and column 0 of the layout hold the captions, so every square is shifted by one: with a
// side of 10, square 23 goes to layout row 3, column 4 and is announced as "C4".
QWidget *WordPathEditor::gridOfSquares()
{
    auto *grid = new QWidget;
    // Closer than the frame's own sheet, so these fonts win over it.
    grid->setStyleSheet(
        QStringLiteral("QLineEdit { font-family: 'Times New Roman'; font-size: 9.75pt; font-weight: bold; }"
                       "QLabel { font-family: 'Times New Roman'; font-size: 12pt; font-weight: bold; }"));
    auto *layout = new QGridLayout(grid);
    layout->setSpacing(0);
    for (int n = 0; n < kSide; ++n) {
        // Letters take the indexes from 0 and numbers those from kSide, so no two labels share an
        // object name.
        layout->addWidget(gridLabel(QString(QChar(u'A' + n)), n), n + 1, 0);
        layout->addWidget(gridLabel(QString::number(n + 1), kSide + n), 0, n + 1);
    }
    for (int k = 0; k < WordPathExercise::kCellCount; ++k) {
        auto *square = new QLineEdit;
        nameAsArrayElement(square, QStringLiteral("Text1"), k);
        // Its row letter and column number, as the labels around the grid show them.
        square->setAccessibleName(QChar(u'A' + k / kSide) + QString::number(k % kSide + 1));
        // A full square takes no further character, which is why eventFilter() selects the letter
        // before a new one arrives.
        square->setMaxLength(1);
        square->setAlignment(Qt::AlignCenter);
        square->setFixedSize(kSquarePixels, kSquarePixels);
        text_boxes::keepToCp1252(square);
        // One square at a time is in the tab order, the one last visited:
        // Tab leaves the grid, and coming back finds that square again.
        square->setFocusPolicy(k == 0 ? Qt::StrongFocus : Qt::ClickFocus);
        square->installEventFilter(this);
        undo_steps::undoKeysGoTo(undoStack(), square);
        // textEdited is emitted for the user's edits but not for setText(), so loading an exercise
        // or undoing a step does not record a new step here.
        connect(square, &QLineEdit::textEdited, this, [this, k](const QString &text) {
            // A refused character is about to be taken out again: stay,
            // and the square has not changed.
            if (!cp1252::firstUnrepresentable(text).isNull())
                return;
            // The signal carries just the new text, so the old letter comes from shownSquares_,
            // which must be updated after this step is built. Typing B over A records A to B, then
            // leaves B as the next step's starting point.
            undoStack()->push(new ValueChange<QString>(
                squares_[k]->accessibleName(), shownSquares_[k], text,
                [this, k](const QString &letter) { placeSquare(k, letter); }, true));
            shownSquares_[k] = text;
            // Clearing a square stays in it, and so does typing in the last one. Unlike the Right
            // key, typing runs on from the end of a row to the start of the next.
            if (!text.isEmpty() && k + 1 < WordPathExercise::kCellCount)
                moveTo(k + 1);
        });
        layout->addWidget(square, k / kSide + 1, k % kSide + 1);
        squares_[k] = square;
    }
    return grid;
}

// Returning true consumes the key; returning false lets the square handle it as usual. A FocusIn
// event updates the tab stop and still goes on to the base class.
bool WordPathEditor::eventFilter(QObject *watched, QEvent *event)
{
    auto *square = qobject_cast<QLineEdit *>(watched);
    if (square && event->type() == QEvent::FocusIn)
        becomeTabStop(square);
    if (!square || event->type() != QEvent::KeyPress)
        return EditorWindow::eventFilter(watched, event);
    const int k = square->property("index").toInt();
    const auto *key = static_cast<QKeyEvent *>(event);
    int target = -1;
    switch (key->key()) {
    // In a square with a letter, Backspace is left to the line edit, which erases it. In an empty
    // first square the target is -1, so nothing moves.
    case Qt::Key_Backspace: target = square->text().isEmpty() ? k - 1 : -1; break;
    // Left and Right stop at the ends of a row: with a side of 10, Left in square 10 does not go
    // to square 9.
    case Qt::Key_Left: target = k % kSide > 0 ? k - 1 : -1; break;
    case Qt::Key_Right: target = k % kSide < kSide - 1 ? k + 1 : -1; break;
    // No test is needed for the top row: with a side of 10, square 4 gives -6, which the check
    // below turns away like -1.
    case Qt::Key_Up: target = k - kSide; break;
    case Qt::Key_Down: target = k + kSide < WordPathExercise::kCellCount ? k + kSide : -1; break;
    default:
        // A character typed into a full square replaces its letter, unless
        // it is one the square will refuse.
        if (!key->text().isEmpty() && key->text().at(0).isPrint() && cp1252::firstUnrepresentable(key->text()).isNull())
            square->selectAll();
        return false;
    }
    if (target < 0)
        return false;
    moveTo(target);
    return true;
}

// Keeps a single square reachable by Tab. It runs on each FocusIn, so clicks, arrow keys and
// typing all move the tab stop.
void WordPathEditor::becomeTabStop(QLineEdit *square)
{
    for (QLineEdit *other : squares_) {
        if (other != square && other->focusPolicy() != Qt::ClickFocus)
            other->setFocusPolicy(Qt::ClickFocus);
    }
    square->setFocusPolicy(Qt::StrongFocus);
}

void WordPathEditor::focusFirstPlace()
{
    moveTo(0);
}

// k must be a valid square number, as it is not checked here. Taking the focus also makes the
// square the tab stop, through eventFilter().
void WordPathEditor::moveTo(int k)
{
    squares_[k]->setFocus(Qt::OtherFocusReason);
    // After the letter, so that Backspace erases it.
    squares_[k]->end(false);
}

WordPathExercise WordPathEditor::exercise() const
{
    WordPathExercise exercise;
    for (int k = 0; k < WordPathExercise::kCellCount; ++k)
        exercise.setCell(k, squares_[k]->text());
    exercise.setHorizontalClues(text_boxes::textWithCrLf(horizontal_));
    exercise.setVerticalClues(text_boxes::textWithCrLf(vertical_));
    return exercise;
}

// Updates shownSquares_ along with the square, otherwise the next typed letter would record a step
// starting from the wrong one. The focus returns to the square so that the change is seen.
void WordPathEditor::placeSquare(int k, const QString &letter)
{
    squares_[k]->setText(letter);
    shownSquares_[k] = letter;
    moveTo(k);
}

void WordPathEditor::setExercise(const WordPathExercise &exercise)
{
    for (int k = 0; k < WordPathExercise::kCellCount; ++k) {
        squares_[k]->setText(exercise.cell(k));
        // Read back from the square rather than from the exercise, so it matches what is displayed
        // even if setText() cut the text to one character.
        shownSquares_[k] = squares_[k]->text();
    }
    text_boxes::setTextWithCrLf(horizontal_, exercise.horizontalClues());
    text_boxes::setTextWithCrLf(vertical_, exercise.verticalClues());
}

void WordPathEditor::loadExercise(const WordPathExercise &exercise)
{
    setExercise(exercise);
}
