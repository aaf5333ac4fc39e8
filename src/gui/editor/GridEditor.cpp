/*
 * Shows the questions in a grid and edits one row at a time in a panel beneath it. Choosing a row
 * copies its cells into the boxes, and writeRowBack() takes them back through changeRows() as one
 * undo step. editRow_ is the row in the panel, while loadedRow_ and loadedPanel_ record the cells
 * and boxes as they were on loading; comparing against them tells whether texts would be lost.
 * Moves to another row pass through mayLeaveRow() first. Grid row 0 holds the captions and column
 * 0 the numbers, so item n of a list stands in row n + 1.
 */
#include "gui/editor/GridEditor.h"

#include "gui/editor/EditPanelStyle.h"
#include "gui/editor/ItemGrid.h"
#include "gui/editor/TextBoxes.h"
#include "gui/editor/UndoSteps.h"
#include "gui/platform/Dialogs.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QWidget *fieldBox(const GridField &field)
{
    if (field.box == GridField::Box::Line)
        return text_boxes::lineBox(field.boxName);
    auto *box = new QPlainTextEdit;
    box->setObjectName(field.boxName);
    // Tab moves to the next field instead of typing a tab, which the tab order set in the
    // constructor relies on.
    box->setTabChangesFocus(true);
    box->setFixedHeight(2 * box->fontMetrics().lineSpacing() + 2 * box->frameWidth()
                        + int(2 * box->document()->documentMargin()));
    // Every field is one line of the file: a line break typed or pasted
    // becomes a space, so no later field can shift.
    text_boxes::keepToCp1252(box, text_boxes::LineBreaks::ToSpace);
    return box;
}

// The raw text of a wide box, as the plain text would lose its no-break
// spaces.
QString boxText(const QWidget *box)
{
    // What is not a QLineEdit is taken for a QPlainTextEdit without a check, here and in the two
    // functions below, so a third kind of box in fieldBox() needs its own branch in all three.
    if (const auto *line = qobject_cast<const QLineEdit *>(box))
        return line->text();
    return text_boxes::textWithCrLf(static_cast<const QPlainTextEdit *>(box));
}

void setBoxText(QWidget *box, const QString &text)
{
    if (auto *line = qobject_cast<QLineEdit *>(box)) {
        line->setText(text);
        return;
    }
    auto *wide = static_cast<QPlainTextEdit *>(box);
    text_boxes::setTextWithCrLf(wide, text);
    wide->moveCursor(QTextCursor::End);
}

void typeAtEnd(QWidget *box, const QString &text)
{
    if (auto *line = qobject_cast<QLineEdit *>(box)) {
        // Moving to the end without marking also drops any selection, which insert() would
        // otherwise replace.
        line->end(false);
        line->insert(text);
        return;
    }
    auto *wide = static_cast<QPlainTextEdit *>(box);
    wide->moveCursor(QTextCursor::End);
    wide->insertPlainText(text);
}

} // namespace

GridEditor::GridEditor(GridSetup setup, QUndoStack *undoStack, QWidget *parent)
    : QGroupBox(QStringLiteral("Questions - réponses"), parent), setup_(std::move(setup)), undoStack_(undoStack)
{
    setObjectName(QStringLiteral("Frame1"));
    edit_panel::styleFrameCaption(this);

    grid_ = new ItemGrid(int(setup_.fields.size()) + 1);
    grid_->setAccessibleName(title());
    connect(grid_, &ItemGrid::rowChosen, this, &GridEditor::rowChosen);
    connect(grid_, &ItemGrid::typedOnRow, this, &GridEditor::typedOnRow);
    // A move along the same row also raises this signal; the row test keeps it from reaching the
    // panel.
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int, int previousRow) {
        if (row != previousRow)
            currentRowMoved(row);
    });
    panel_ = buildPanel();

    auto *gridAndPanel = new QVBoxLayout;
    // The grid takes the height first, up to rows of two lines.
    gridAndPanel->addWidget(grid_, 1);
    gridAndPanel->addWidget(panel_);
    gridAndPanel->addStretch();
    rightEdge_ = new QVBoxLayout;
    rightEdge_->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(gridAndPanel, 1);
    layout->addLayout(rightEdge_);

    // Reading order, whatever order the layout made them in.
    QWidget *previous = grid_;
    for (QWidget *box : std::as_const(boxes_)) {
        setTabOrder(previous, box);
        previous = box;
    }
    setTabOrder(previous, writeBack_);

    // Escape hides the panel without asking and without writing its texts. The context limits it
    // to when the focus is inside this group, so it does not act for the rest of the window.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, [this] {
        if (panel_->isVisible())
            closePanel();
    });

    // Comes after buildPanel() because it moves the current cell, and currentRowMoved() then reads
    // panel_.
    setUpGrid();

    buildRowActions();
}

QFrame *GridEditor::buildPanel()
{
    auto *panel = new QFrame;
    panel->setObjectName(QStringLiteral("Frame2"));
    QSizePolicy policy = panel->sizePolicy();
    // The hidden panel keeps its place in the layout, so the grid does not change height each time
    // the panel opens or closes.
    policy.setRetainSizeWhenHidden(true);
    panel->setSizePolicy(policy);

    rowNumber_ = edit_panel::rowNumberBox();
    rowNumber_->setAccessibleName(QStringLiteral("Numéro"));
    writeBack_ = new QPushButton(QStringLiteral("Ajouter/Modifier"));
    writeBack_->setObjectName(QStringLiteral("Command3"));
    // Enter presses it as Space does.
    writeBack_->setAutoDefault(true);
    connect(writeBack_, &QPushButton::clicked, this, &GridEditor::writeRowBack);

    auto *layout = new QGridLayout(panel);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->addWidget(rowNumber_, 0, 0, Qt::AlignTop);
    // The next free layout row of each panel column. With fields of 2 rows and then 1 row in
    // column 0, they start at rows 0 and 2, and the button goes to row 3.
    QList<int> rowsUsed;
    for (const GridField &field : setup_.fields) {
        QWidget *box = fieldBox(field);
        QLabel *label = edit_panel::fieldLabel(field.label, setup_.labelBackground);
        if (!field.labelName.isEmpty())
            label->setObjectName(field.labelName);
        // The label names its box for a screen reader too.
        label->setBuddy(box);
        box->installEventFilter(this);

        while (rowsUsed.size() <= field.panelColumn)
            rowsUsed += 0;
        int &row = rowsUsed[field.panelColumn];
        // Layout column 0 belongs to the row number, then each panel column takes a label and a
        // box: panel column 0 uses 1 and 2, panel column 1 uses 3 and 4.
        const int labelColumn = 1 + 2 * field.panelColumn;
        layout->addWidget(label, row, labelColumn);
        layout->addWidget(box, row, labelColumn + 1, field.panelRows, 1);
        layout->setColumnStretch(labelColumn + 1, field.panelColumn == 0 ? 3 : 2);
        row += field.panelRows;
        boxes_ += box;
    }
    layout->addWidget(writeBack_, rowsUsed.value(0), 2, Qt::AlignLeft);

    panel->hide();
    return panel;
}

void GridEditor::setUpGrid()
{
    grid_->setColumnWidthTwips(0, 700);
    for (int row = ItemGrid::kRowCount - 1; row >= 1; --row)
        grid_->setCellText(row, 0, QString::number(row));
    grid_->setCellText(0, 0, QStringLiteral("Numéro"));
    for (int column = 1; column <= setup_.fields.size(); ++column) {
        const GridField &field = setup_.fields[column - 1];
        grid_->setCellText(0, column, field.caption);
        grid_->setColumnWidthTwips(column, field.widthTwips);
        grid_->setColumnStretch(column, field.box == GridField::Box::Wide ? 2 : 1);
    }
    firstColumnCurrent();
}

QList<QStringList> GridEditor::rows() const
{
    QList<QStringList> rows;
    for (int row = 1; row < ItemGrid::kRowCount; ++row)
        rows += rowTexts(row);
    return rows;
}

// Writes straight into the cells, with no undo step. Rows or columns beyond what the list holds
// keep their text, and entries beyond the grid are ignored.
void GridEditor::setRows(const QList<QStringList> &rows)
{
    for (int row = 1; row < ItemGrid::kRowCount && row <= rows.size(); ++row) {
        const QStringList &texts = rows[row - 1];
        for (int column = 1; column < grid_->columnCount() && column <= texts.size(); ++column)
            grid_->setCellText(row, column, texts[column - 1]);
    }
}

// Replaces the content without an undo step. The cells are cleared first because setRows() leaves
// alone those a shorter list does not reach.
void GridEditor::loadRows(const QList<QStringList> &rows)
{
    grid_->clearItemCells();
    setUpGrid();
    setRows(rows);
    firstColumnCurrent();
}

// Records a change of the whole list as one undo step. An equal list pushes nothing, so the undo
// stack stays as it was. QUndoStack::push() runs the command's redo() at once, which is why the
// rows are not applied here first.
void GridEditor::changeRows(const QList<QStringList> &rows, const QString &what)
{
    const QList<QStringList> before = this->rows();
    if (rows == before)
        return;
    undoStack_->push(
        new ValueChange<QList<QStringList>>(what, before, rows, [this](const QList<QStringList> &r) { applyRows(r); }));
}

void GridEditor::applyRows(const QList<QStringList> &rows)
{
    // Taken before setRows() overwrites the cells, to find the first row that differs: if rows 3
    // and 7 change, index 2 differs first and row 3 becomes current.
    const QList<QStringList> before = this->rows();
    setRows(rows);
    if (!panel_->isVisible()) {
        // The teacher sees the row that changed.
        for (int n = 0; n < before.size() && n < rows.size(); ++n) {
            if (before[n] != rows[n]) {
                grid_->setCurrentCell(n + 1, 1);
                break;
            }
        }
    } else if (editRow_ >= 1 && panelTexts() == loadedPanel_) {
        // A panel that holds its row as it was shows the row as it is now;
        // one that holds the teacher's texts keeps them.
        chooseRow(editRow_, Focus::Stay);
    }
}

void GridEditor::addAtRightEdge(QWidget *widget)
{
    // The last item of the edge is its stretch. Inserting just before it stacks the widgets from
    // the top in the order they are added.
    rightEdge_->insertWidget(rightEdge_->count() - 1, widget);
}

void GridEditor::focusFirstRow()
{
    // With the panel open, moving the current cell would make the panel follow and perhaps raise
    // the question about unwritten texts, so then only the focus moves.
    if (!panel_->isVisible())
        grid_->setCurrentCell(1, 1);
    grid_->setFocus(Qt::OtherFocusReason);
}

// The second comparison catches a row that changed under an open panel. Say the row was loaded as
// "a", the teacher typed "b" and an undo made the cell "c": typing "a" again matches loadedPanel_,
// yet still differs from the grid.
bool GridEditor::holdsUnwrittenTexts() const
{
    return panel_->isVisible() && editRow_ >= 1 && (panelTexts() != loadedPanel_ || rowTexts(editRow_) != loadedRow_);
}

// True means the caller may go on. After "No" the texts are still in the panel and still count as
// unwritten until it is reloaded or closed; after "Yes" the result is that of writeRowBack(),
// false when the row is refused.
bool GridEditor::settleUnwrittenRow()
{
    if (!holdsUnwrittenTexts())
        return true;
    const QString question =
        QStringLiteral("La ligne %1 a des modifications qui ne sont pas dans la grille. Les y mettre ?").arg(editRow_);
    switch (appDialogs().askYesNoCancel(window(), question)) {
    case Dialogs::Answer::Yes: return writeRowBack();
    case Dialogs::Answer::No: return true;
    case Dialogs::Answer::Cancel: break;
    }
    return false;
}

bool GridEditor::mayLeaveRow()
{
    // The signal this move raises ends in currentRowMoved() at once, since the row is again
    // editRow_, so the question is not asked twice.
    const int row = editRow_;
    if (settleUnwrittenRow())
        return true;
    // Back where the texts belong.
    grid_->setCurrentCell(row, 1);
    return false;
}

void GridEditor::rowChosen(int row)
{
    // A choice the question above turned down: the row left was kept.
    if (row != grid_->currentRow())
        return;
    // Choosing the row already being edited returns to its boxes; loading it again would overwrite
    // the texts typed there.
    if (panel_->isVisible() && row == editRow_ && holdsUnwrittenTexts()) {
        boxes_.constFirst()->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (mayLeaveRow())
        chooseRow(row, Focus::ToPanel);
}

void GridEditor::currentRowMoved(int row)
{
    // The open panel follows the grid's current row. Row 0 holds the captions and -1 means no
    // current cell, so neither is loaded. The test on editRow_ also stops the signals from moves
    // that chooseRow() and mayLeaveRow() make themselves.
    if (!panel_->isVisible() || row < 1 || row == editRow_)
        return;
    if (mayLeaveRow())
        chooseRow(row, Focus::Stay);
}

// Typing on the grid starts an edit in the first field. On the row already holding unwritten texts
// it adds to that field; on another it replaces the field, so "x" typed over "chat" leaves "x".
void GridEditor::typedOnRow(int row, const QString &text)
{
    QWidget *first = boxes_.constFirst();
    if (panel_->isVisible() && row == editRow_ && holdsUnwrittenTexts()) {
        first->setFocus(Qt::OtherFocusReason);
        typeAtEnd(first, text);
        return;
    }
    if (!mayLeaveRow())
        return;
    // Loads the row before the first box is emptied, so that loadedPanel_ holds the old text and
    // the replacement counts as unwritten.
    chooseRow(row, Focus::ToPanel);
    // As a spreadsheet's cell: the character takes the field's place.
    setBoxText(first, QString());
    typeAtEnd(first, text);
}

void GridEditor::chooseRow(int row, Focus focus)
{
    panel_->show();
    // Set before the current cell moves below; otherwise that move would come back through
    // currentRowMoved() as a change to yet another row.
    editRow_ = row;
    rowNumber_->setText(grid_->cellText(row, 0));
    for (int n = 0; n < boxes_.size(); ++n)
        setBoxText(boxes_[n], grid_->cellText(row, n + 1));
    // As the boxes show them: a box keeps a text to one line.
    loadedRow_ = rowTexts(row);
    // Read back from the boxes, not copied from loadedRow_, because a box may alter what it is
    // given: a cell with a line break shows a space there, and comparing the panel with the cell
    // would report an edit nobody made.
    loadedPanel_ = panelTexts();
    grid_->setCurrentCell(row, 1);
    if (focus == Focus::ToPanel)
        boxes_.constFirst()->setFocus(Qt::OtherFocusReason);
}

// The refusal check comes before any change, so refused texts stay in the open panel for
// correction. With no row loaded, accepted texts are written nowhere and the result is still true.
// A row equal to the grid's adds no undo step, but the panel closes all the same.
bool GridEditor::writeRowBack()
{
    const QStringList texts = panelTexts();
    if (setup_.refusal) {
        const QString refusal = setup_.refusal(texts);
        if (!refusal.isEmpty()) {
            appDialogs().inform(window(), refusal);
            return false;
        }
    }
    if (editRow_ < 1)
        return true;
    QList<QStringList> written = rows();
    // The list has no entry for the caption row, so row 4 of the grid is entry 3.
    written[editRow_ - 1] = texts;
    changeRows(written, QStringLiteral("Ligne %1").arg(editRow_));
    firstColumnCurrent();
    // Closed after the change is applied: while the panel is visible with edited texts,
    // applyRows() leaves the current cell alone, even if the teacher has already moved to another
    // row.
    closePanel();
    return true;
}

// Enter walks through the fields and writes the row from the last one: with three fields, 0 leads
// to 1, 1 to 2, and 2 to writeRowBack().
void GridEditor::enterPressedIn(int field)
{
    if (field + 1 < boxes_.size())
        boxes_[field + 1]->setFocus(Qt::TabFocusReason);
    else
        writeRowBack();
}

bool GridEditor::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in a field never types into it: a line break would only become
    // a space the teacher cannot see.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const qsizetype field = boxes_.indexOf(static_cast<QWidget *>(watched));
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && field >= 0) {
            enterPressedIn(int(field));
            return true;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

void GridEditor::closePanel()
{
    // The window's own focus, also while a question stands before it.
    const bool hadFocus = panel_->isAncestorOf(window()->focusWidget());
    panel_->hide();
    if (hadFocus)
        grid_->setFocus(Qt::OtherFocusReason);
}

// One text per box, in the order of setup_.fields, which is also the order of the grid's columns
// from 1. writeRowBack() relies on this match when it puts the list in place of a row.
QStringList GridEditor::panelTexts() const
{
    QStringList texts;
    for (const QWidget *box : boxes_)
        texts += boxText(box);
    return texts;
}

QStringList GridEditor::rowTexts(int row) const
{
    QStringList texts;
    for (int column = 1; column < grid_->columnCount(); ++column)
        texts += grid_->cellText(row, column);
    return texts;
}

void GridEditor::firstColumnCurrent()
{
    // Keeps the current row and returns to its first field; with no current cell (-1) or on the
    // caption row (0), it goes to row 1.
    grid_->setCurrentCell(std::max(grid_->currentRow(), 1), 1);
}
