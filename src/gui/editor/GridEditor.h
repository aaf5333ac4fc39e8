#pragma once

#include <QGroupBox>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class ItemGrid;
class QAction;
class QFrame;
class QLineEdit;
class QPushButton;
class QUndoStack;
class QVBoxLayout;
class QWidget;

// One item field: its grid column and its box in the edit panel.
struct GridField
{
    enum class Box { Line, Wide };

    QString caption; // row 0 of its grid column
    int widthTwips = 0;
    QString label; // beside its box in the panel, and the box's accessible name
    QString boxName;
    Box box = Box::Line; // Wide: a two-line box whose line breaks become spaces
    int panelColumn = 0; // the panel stands its fields in one or two columns
    int panelRows = 1;
    QString labelName = {};
};

// What a grid editor is made of: its fields in reading order and, where
// the kind has one, the check "Ajouter/Modifier" makes first.
struct GridSetup
{
    QList<GridField> fields;
    QString labelBackground;
    // The refusal for the panel's texts, in field order; empty accepts.
    std::function<QString(const QStringList &texts)> refusal = {};
};

// The frame "Questions - réponses" of the multiple-choice, word-market and
// puzzle editors: the item grid and, under it, the edit panel that fills
// one row. The panel always edits the grid's current row: a click, Enter
// or F2 loads a row and puts the focus in the first field; moving the
// current row with the keyboard while the panel is open loads the new
// row. Enter in a field moves on to the next one, and in the last one
// writes the row back; Escape closes the panel without writing. Texts
// typed in the panel are never dropped by loading another row: the
// teacher is asked first. A printable character typed on a row opens it
// with that character in its first field. The panel's place is kept while
// it is hidden, so opening it never shrinks the grid. Every change of the
// rows is a step of the window's undo stack.
class GridEditor : public QGroupBox
{
    Q_OBJECT
public:
    GridEditor(GridSetup setup, QUndoStack *undoStack, QWidget *parent = nullptr);

    ItemGrid *grid() const { return grid_; }

    // Rows 1 to 10, each the texts of the fields in order.
    QList<QStringList> rows() const;
    void setRows(const QList<QStringList> &rows);
    // A file's rows: every item cell emptied, captions and numbers set up
    // again, then the rows.
    void loadRows(const QList<QStringList> &rows);
    // The rows replaced, as one step "Annuler" takes back; what names the
    // step.
    void changeRows(const QList<QStringList> &rows, const QString &what);

    // Captions, numbers and widths; the item cells keep their texts.
    void setUpGrid();

    // The grid's first row highlighted, and the keys in the grid; with the
    // panel open its row stays, so the panel keeps what it holds.
    void focusFirstRow();

    // Before a command uses the exercise: when the panel holds texts its
    // row does not, asks whether to write them back first. False when the
    // command must not go on: the teacher cancelled, or the row's check
    // refused the texts.
    bool settleUnwrittenRow();

    // The rows as a teacher handles them, for the "Édition" menu: copy the
    // rows chosen as a spreadsheet's text, paste one, duplicate, move and
    // empty rows. Their keys work while the grid has them.
    QList<QAction *> rowActions() const { return rowActions_; }
    // "Importer un tableur (CSV)...": a CSV or TSV file placed as a paste.
    void importSpreadsheet();

    // For the editors that place more beside the grid (the puzzle's
    // toolbar buttons stand at the frame's right edge).
    void addAtRightEdge(QWidget *widget);

private:
    enum class Focus { ToPanel, Stay };

    QFrame *buildPanel();
    void chooseRow(int row, Focus focus);
    void rowChosen(int row);
    void currentRowMoved(int row);
    void typedOnRow(int row, const QString &text);
    bool holdsUnwrittenTexts() const;
    bool mayLeaveRow();
    void applyRows(const QList<QStringList> &rows);
    void buildRowActions();
    QAction *rowAction(const QString &caption, const QString &name, const QList<QKeySequence> &keys,
                       void (GridEditor::*command)());
    // Before a command on whole rows: the panel's texts settled, the
    // panel closed.
    bool rowsReady();
    QList<int> chosenRows() const;
    void placeTable(const QList<QStringList> &table, const QString &what);
    void copyRows();
    void pasteRows();
    void duplicateRow();
    void moveRowUp();
    void moveRowDown();
    void moveRow(int by);
    void emptyRows();
    bool writeRowBack();
    void enterPressedIn(int field);
    void closePanel();
    QStringList panelTexts() const;
    QStringList rowTexts(int row) const;
    void firstColumnCurrent();

    GridSetup setup_;
    QUndoStack *undoStack_;
    ItemGrid *grid_;
    QFrame *panel_;
    QLineEdit *rowNumber_;
    QList<QWidget *> boxes_;
    QPushButton *writeBack_;
    QVBoxLayout *rightEdge_;
    QList<QAction *> rowActions_;
    int editRow_ = 0;
    // The row's texts when the panel took them, and the panel's then: the
    // panel holds unwritten texts when either has changed since.
    QStringList loadedRow_;
    QStringList loadedPanel_;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
