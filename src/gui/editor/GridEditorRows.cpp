// The grid editor's commands on whole rows: a spreadsheet's rows in and
// out, and rows duplicated, moved and emptied, each a step of the undo
// stack.
#include "core/fileio/FileIo.h"
#include "core/table/DelimitedText.h"
#include "gui/editor/GridEditor.h"
#include "gui/editor/ItemGrid.h"
#include "gui/editor/TablePlacing.h"
#include "gui/platform/BusyPointer.h"
#include "gui/platform/Dialogs.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFrame>

#include <algorithm>

// The list keeps the order that rowActions() hands out. rowAction() also attaches each entry to
// the grid, so grid_ has to exist before this runs.
void GridEditor::buildRowActions()
{
    rowActions_ = {
        rowAction(QStringLiteral("Copier les lignes"), QStringLiteral("mnuCopier"), {QKeySequence::Copy},
                  &GridEditor::copyRows),
        rowAction(QStringLiteral("Coller des lignes"), QStringLiteral("mnuColler"), {QKeySequence::Paste},
                  &GridEditor::pasteRows),
        rowAction(QStringLiteral("Dupliquer la ligne"), QStringLiteral("mnuDupliquer"),
                  {QKeySequence(Qt::CTRL | Qt::Key_D)}, &GridEditor::duplicateRow),
        rowAction(QStringLiteral("Monter la ligne"), QStringLiteral("mnuMonter"), {QKeySequence(Qt::ALT | Qt::Key_Up)},
                  &GridEditor::moveRowUp),
        rowAction(QStringLiteral("Descendre la ligne"), QStringLiteral("mnuDescendre"),
                  {QKeySequence(Qt::ALT | Qt::Key_Down)}, &GridEditor::moveRowDown),
        rowAction(QStringLiteral("Vider les lignes"), QStringLiteral("mnuVider"), {QKeySequence::Delete},
                  &GridEditor::emptyRows),
    };
}

QAction *GridEditor::rowAction(const QString &caption, const QString &name, const QList<QKeySequence> &keys,
                               void (GridEditor::*command)())
{
    auto *action = new QAction(caption, this);
    action->setObjectName(name);
    action->setShortcuts(keys);
    // Only the grid's: Ctrl+C, Ctrl+V and Delete stay the text boxes' own.
    action->setShortcutContext(Qt::WidgetShortcut);
    // A widget shortcut fires only through a widget the action was added to; the editor, its
    // parent, does not count as one.
    grid_->addAction(action);
    connect(action, &QAction::triggered, this, command);
    return action;
}

// Shared gate of the commands that change rows: on false the command stops before touching them.
// The texts are settled before the panel closes, because closing it writes nothing back.
bool GridEditor::rowsReady()
{
    if (!settleUnwrittenRow())
        return false;
    if (panel_->isVisible())
        closePanel();
    return true;
}

// Grid row numbers, 1 to 10, in ascending order. Without a selection the current row stands in;
// with neither, the list is empty.
QList<int> GridEditor::chosenRows() const
{
    QList<int> chosen;
    for (const QModelIndex &index : grid_->selectionModel()->selectedRows())
        chosen += index.row();
    if (chosen.isEmpty() && grid_->currentRow() >= 1)
        chosen += grid_->currentRow();
    // The selection model promises no order, and copied rows must read from top to bottom.
    std::sort(chosen.begin(), chosen.end());
    return chosen;
}

// Shared end of pasting and importing. The global placeTable() gets a copy of the rows, so a
// refusal leaves the grid and the undo stack as they were.
void GridEditor::placeTable(const QList<QStringList> &table, const QString &what)
{
    QStringList captions;
    for (const GridField &field : setup_.fields)
        captions += field.caption;
    // With no current row Qt answers -1, which becomes row 1 here.
    const int from = std::max(grid_->currentRow(), 1);
    const TablePlacing placing = ::placeTable(rows(), table, from, captions, setup_.refusal);
    if (!placing.refusal.isEmpty()) {
        appDialogs().inform(window(), QStringLiteral("Rien n'a été placé dans la grille.\n") + placing.refusal);
        return;
    }
    changeRows(placing.rows, what);
    grid_->setCurrentCell(from, 1);
    if (!placing.notice.isEmpty())
        appDialogs().inform(window(), placing.notice);
}

// Changes no row, so it skips rowsReady(): an open panel stays open and the teacher is asked
// nothing.
void GridEditor::copyRows()
{
    QList<QStringList> copied;
    for (const int row : chosenRows())
        copied += rowTexts(row);
    QApplication::clipboard()->setText(delimited_text::write(copied));
}

void GridEditor::pasteRows()
{
    if (!rowsReady())
        return;
    placeTable(delimited_text::parse(QApplication::clipboard()->text(), u'\t'), QStringLiteral("Coller"));
}

void GridEditor::importSpreadsheet()
{
    if (!rowsReady())
        return;
    const std::optional<QString> chosen = appDialogs().openFileName(
        window(), QStringLiteral("Tableur CSV ou TSV (*.csv *.tsv *.txt)|*.csv *.tsv *.txt"), QString());
    if (!chosen)
        return;
    FileResult<QByteArray> bytes;
    QList<QStringList> table;
    {
        // The inner block ends the hourglass before a warning or the placing can open a message
        // box.
        BusyPointer busy;
        bytes = fileio::readWholeFile(*chosen);
        if (bytes.ok()) {
            const QString text = delimited_text::decode(bytes.value());
            table = delimited_text::parse(text, delimited_text::guessSeparator(text));
        }
    }
    if (!bytes.ok()) {
        appDialogs().warn(window(), bytes.error());
        return;
    }
    placeTable(table, QStringLiteral("Importer un tableur"));
}

void GridEditor::duplicateRow()
{
    const int row = grid_->currentRow();
    if (row < 1 || !rowsReady())
        return;
    QList<QStringList> after = rows();
    const bool lastEmpty =
        std::all_of(after.last().cbegin(), after.last().cend(), [](const QString &text) { return text.isEmpty(); });
    // Row 10 has no row below it for the copy. For the others the last row must be empty, since it
    // is dropped to make room.
    if (row == ItemGrid::kRowCount - 1 || !lastEmpty) {
        appDialogs().inform(window(), QStringLiteral("La ligne 10 n'est pas vide : la grille n'a pas de place "
                                                     "pour une ligne de plus."));
        return;
    }
    // Dropping the last row first keeps the count at ten. For row 3, after[2] goes in at index 3
    // and so becomes row 4, and the old row 4 becomes row 5.
    after.removeLast();
    after.insert(row, after[row - 1]);
    changeRows(after, QStringLiteral("Dupliquer la ligne %1").arg(row));
    grid_->setCurrentCell(row + 1, 1);
}

void GridEditor::moveRowUp()
{
    moveRow(-1);
}

void GridEditor::moveRowDown()
{
    moveRow(1);
}

void GridEditor::moveRow(int by)
{
    const int row = grid_->currentRow();
    const int target = row + by;
    // The range is tested before rowsReady(), so a move past either end asks nothing: row 1 up
    // gives target 0, row 10 down gives 11.
    if (row < 1 || target < 1 || target >= ItemGrid::kRowCount || !rowsReady())
        return;
    QList<QStringList> after = rows();
    after.swapItemsAt(row - 1, target - 1);
    changeRows(after, QStringLiteral("Déplacer la ligne %1").arg(row));
    // The current row follows the moved texts, so pressing the key again moves the same row
    // further.
    grid_->setCurrentCell(target, 1);
}

void GridEditor::emptyRows()
{
    const QList<int> chosen = chosenRows();
    if (chosen.isEmpty() || !rowsReady())
        return;
    QList<QStringList> after = rows();
    // Grid row 4 is list index 3. The new list holds as many empty texts as the row had, so its
    // number of fields stays the same.
    for (const int row : chosen)
        after[row - 1] = QStringList(after[row - 1].size());
    changeRows(after, QStringLiteral("Vider"));
}
