// The editors with an item grid share one grid editor; every case here
// runs against each of them, as the teacher meets it: real windows,
// real keys and clicks, scripted dialogs.
#include "core/exports/Exports.h"
#include "gui/app/EditorKinds.h"
#include "tests/support/EditorHarness.h"
#include "tests/support/KindTable.h"
#include "tests/support/ScriptedDialogs.h"

#include <QAccessible>
#include <QFrame>
#include <QHeaderView>
#include <QHelpEvent>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QToolTip>

using namespace Qt::StringLiterals;

using namespace harness;

namespace {

// The kinds whose editor has the item grid: their kind.json says what it
// shows.
QList<kind_table::Row> gridKinds()
{
    // A kind whose table entry "grid" is missing or is not an object is passed over. The others
    // keep the table's order, which is also the order in which the data rows run.
    QList<kind_table::Row> found;
    for (const kind_table::Row &row : kind_table::rows()) {
        if (kind_table::expected(row, "grid").isObject())
            found += row;
    }
    return found;
}

// Reads one list of texts from the kind's "grid" object, in the order written there. An entry that
// is not there gives an empty list and no error, so a misspelt name shows up only as a loop that
// checks nothing or an index out of range.
QStringList gridTexts(const kind_table::Row &row, const char *entry)
{
    QStringList texts;
    for (const QJsonValue &text : kind_table::expected(row, "grid")[QLatin1String(entry)].toArray())
        texts += text.toString();
    return texts;
}

// The box must be a QLineEdit or a QPlainTextEdit: whatever is not the first is cast to the second
// without a check.
QString boxText(QWidget *box)
{
    if (auto *line = qobject_cast<QLineEdit *>(box))
        return line->text();
    return static_cast<QPlainTextEdit *>(box)->toPlainText();
}

// Replaces the whole text at once, with no key events and no need of focus. Use type() or
// keyClicks where the way the field takes its keys is what matters. The same two widget classes as
// in boxText are expected.
void setBoxText(QWidget *box, const QString &text)
{
    if (auto *line = qobject_cast<QLineEdit *>(box))
        line->setText(text);
    else
        static_cast<QPlainTextEdit *>(box)->setPlainText(text);
}

// Character by character, as from a keyboard, whatever the character.
void type(QWidget *box, const QString &text)
{
    // The character travels as the event's text and the key code stays unknown, so one that has no
    // plain key, such as the no-break space U+00A0, still reaches the field as typed.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), {});
}

QString accessibleName(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

} // namespace

// Most cases come in pairs: the _data function fills the table of kinds, and the case itself opens
// a fresh editor of one kind through open(). The window lives in the member editor from there
// until cleanup(), and the small accessors below look its widgets up anew at each call, so they
// are of use only once an editor has been made.
class GridEditorTest : public DialogsTest
{
    Q_OBJECT

    std::unique_ptr<EditorWindow> editor;

    QTableWidget *grid() const { return child<QTableWidget>(editor.get(), "grille01"); }
    QFrame *panel() const { return child<QFrame>(editor.get(), "Frame2"); }
    QString rowNumber() const { return child<QLineEdit>(editor.get(), "Text6")->text(); }
    // Keeps the order of the names. That order matters: the box at index n fills grid column n +
    // 1, and the keyboard cases take it as the Tab order.
    QList<QWidget *> boxes(const QStringList &names) const
    {
        QList<QWidget *> found;
        for (const QString &name : names)
            found += child<QWidget>(editor.get(), qPrintable(name));
        return found;
    }
    QWidget *focused() const { return QApplication::focusWidget(); }
    // The key goes to whichever widget has the focus at that moment, so a run of calls follows the
    // focus from field to field as a real keyboard does. Something must have the focus first.
    void key(int key) const { QTest::keyClick(focused(), Qt::Key(key)); }
    // What the teacher sees in the corner where the captions meet the
    // numbers: the topmost widget there.
    QWidget *corner() const
    {
        // The point lies two pixels inside the left edge of the numbers and the top edge of the
        // captions, in the grid's own coordinates.
        return grid()->childAt(grid()->verticalHeader()->x() + 2, grid()->horizontalHeader()->y() + 2);
    }
    // Up and down: the columns may have scrolled sideways.
    bool rowShown(int row) const
    {
        // The rectangle is in viewport coordinates. QRect's bottom is top + height - 1, so a row
        // flush with the lower edge still counts as shown: top 270 and height 30 give 299, below a
        // viewport height of 300. Column 1 stands for the row because column 0 holds the numbers.
        const QRect cell = grid()->visualItemRect(grid()->item(row, 1));
        return cell.top() >= 0 && cell.bottom() < grid()->viewport()->height();
    }
    bool numberShown(int row) const
    {
        const QHeaderView *numbers = grid()->verticalHeader();
        // The position is relative to the header's own viewport and turns negative once the row is
        // scrolled off the top. The number must fit whole, and section 3 must read "3", since
        // section 0 belongs to the captions.
        const int top = numbers->sectionViewportPosition(row);
        return numbers->isVisible() && top >= 0 && top + numbers->sectionSize(row) <= numbers->height()
               && numbers->model()->headerData(row, Qt::Vertical).toString() == QString::number(row);
    }

    // The editor of the kind whose extension this is.
    void open(const QString &kind)
    {
        // The kind is looked up from a path, so the extension is put on a made-up name: "TLB"
        // gives "exercice.TLB".
        editor.reset(editorKindForPath(u"exercice."_s + kind)->create());
        // The unique_ptr owns the window. Were Qt to delete it on close as well, the cases that
        // call close() would leave a dangling pointer, to be deleted again in cleanup().
        editor->setAttribute(Qt::WA_DeleteOnClose, false);
        editor->show();
        editor->activateWindow();
        // Without an active window QApplication::focusWidget() is null and key() would have
        // nowhere to send its keys.
        QVERIFY(QTest::qWaitForWindowActive(editor.get()));
    }

    // The table shared by most cases, one row for each kind, named after its folder. The captions
    // start with the corner's, so they are one more than the grid's item columns, while boxNames
    // and labels start with the field for column 1. A case fetches just the columns it uses.
    static void kinds()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("boxNames");
        QTest::addColumn<QStringList>("labels");
        for (const kind_table::Row &row : gridKinds())
            QTest::newRow(qPrintable(row.folder)) << row.extension << gridTexts(row, "captions")
                                                  << gridTexts(row, "boxNames") << gridTexts(row, "labels");
    }

private slots:
    void init() { startDialogs(); }
    void cleanup()
    {
        // The window is destroyed before the dialogs are checked, so no editor is left alive that
        // could still open one. QTest calls cleanup() after a failed case too, so the next case
        // starts with no window from this one.
        editor.reset();
        checkDialogs();
    }

    void captionsAndNumbersStayWithRowTenOpen_data() { kinds(); }
    void captionsAndNumbersStayWithRowTenOpen()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, captions);
        open(kind);
        // Narrower than the columns too: they scroll, the numbers stay.
        for (const int width : {editor->width(), 260}) {
            // The first pass keeps the window's own width, the second asks for 260 pixels. The
            // panel is still open on row 10 when the second begins.
            editor->resize(width, editor->height());
            clickCell(editor.get(), 10, 1);
            QVERIFY(panel()->isVisible());
            QCOMPARE(rowNumber(), u"10"_s);
            // Scrolls to the far right. Where all the columns fit, the maximum is 0 and nothing
            // moves.
            grid()->horizontalScrollBar()->setValue(grid()->horizontalScrollBar()->maximum());

            // Read after the scroll on purpose: the corner must keep its caption while the columns
            // slide away beneath it.
            QCOMPARE(corner()->accessibleName(), captions[0]);
            const QHeaderView *header = grid()->horizontalHeader();
            QVERIFY(header->isVisible());
            // The captions end exactly where the cells begin, with neither a gap nor an overlap.
            QCOMPARE(header->y() + header->height(), grid()->viewport()->y());
            for (int column = 1; column < captions.size(); ++column)
                QCOMPARE(header->model()->headerData(column, Qt::Horizontal).toString(), captions[column]);
            // Each number is tried again for a while, because the layout that follows a resize may
            // settle only once pending events have been handled.
            for (int row = 1; row <= 10; ++row)
                QTRY_VERIFY2(numberShown(row), qPrintable(QString::number(row)));
            QVERIFY(rowShown(10));
            // The cells keep their addresses: row 0 and column 0 hold the
            // captions and numbers.
            QCOMPARE(cellText(editor.get(), 0, 0), captions[0]);
            QCOMPARE(cellText(editor.get(), 0, captions.size() - 1), captions.last());
            QCOMPARE(cellText(editor.get(), 10, 0), u"10"_s);
        }
    }

    void everyCaptionWhole_data() { kinds(); }
    void everyCaptionWhole()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, captions);
        open(kind);
        const QHeaderView *header = grid()->horizontalHeader();
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        // The width a caption takes is its text plus the style's header margin on both sides: a
        // text of 60 pixels with a margin of 4 needs 68.
        const auto needs = [&](const QString &caption) {
            return header->fontMetrics().horizontalAdvance(caption) + 2 * margin;
        };
        // The first caption is shown by the corner widget and not by a header section, so it is
        // measured against that widget.
        QVERIFY(needs(captions[0]) <= corner()->width());
        for (int column = 1; column < captions.size(); ++column)
            QVERIFY2(needs(captions[column]) <= header->sectionSize(column), qPrintable(captions[column]));
        // All of them within the window at its size.
        QCOMPARE(grid()->horizontalScrollBar()->maximum(), 0);
    }

    // A screen reader reads the grid as a table of the ten items under
    // their captions: the captions are its column headers and the numbers
    // its row headers, each once, and never a cell; each cell is the
    // child that the table's numbering (row * columns + column) gives.
    void captionsAndNumbersAreReadOnceAsHeaders_data() { kinds(); }
    void captionsAndNumbersAreReadOnceAsHeaders()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, captions);
        open(kind);
        // The corner's caption heads the numbers and not a column of items, so four captions make
        // three accessible columns.
        const int columns = int(captions.size()) - 1;
        // Only the first item row gets texts, one for each column. A cell read from a wrong row or
        // column then gives a wrong name instead of one more empty string.
        for (int column = 1; column <= columns; ++column)
            grid()->item(1, column)->setText(u"premier %1"_s.arg(column));
        // Switches Qt's accessibility support on as if a screen reader were attached. It is a
        // setting of the whole application, so it is switched off again at the end.
        QAccessible::setActive(true);
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(grid());
        QAccessibleTableInterface *cells = table->tableInterface();
        QVERIFY(cells);
        QCOMPARE(cells->rowCount(), 10);
        QCOMPARE(cells->columnCount(), columns);
        QCOMPARE(table->childCount(), 10 * columns);
        for (int row = 0; row < 10; ++row) {
            // Accessible rows and columns count from 0 and leave out the captions and numbers,
            // while the grid counts its items from 1. Hence the + 1 here and in the captions
            // below: accessible cell (0, 0) is grid cell (1, 1).
            QCOMPARE(cells->rowDescription(row), QString::number(row + 1));
            for (int column = 0; column < columns; ++column) {
                QAccessibleInterface *cell = cells->cellAt(row, column);
                QVERIFY(cell);
                // Both ways of reaching a cell must return the very same interface, as pointers
                // are compared here, and indexOfChild must undo child(). With three columns, row 2
                // and column 1 is child 7.
                QCOMPARE(table->child(row * columns + column), cell);
                QCOMPARE(table->indexOfChild(cell), row * columns + column);
                QCOMPARE(cell->role(), QAccessible::Cell);
                QCOMPARE(cell->parent(), table);
                QCOMPARE(cell->text(QAccessible::Name), row == 0 ? u"premier %1"_s.arg(column + 1) : QString());
                QAccessibleTableCellInterface *place = cell->tableCellInterface();
                QCOMPARE(place->rowIndex(), row);
                QCOMPARE(place->columnIndex(), column);
                // Exactly one header of each sort is expected. A caption offered both as a header
                // and as a cell of row 0 would be read twice.
                const QList<QAccessibleInterface *> caption = place->columnHeaderCells();
                const QList<QAccessibleInterface *> number = place->rowHeaderCells();
                QCOMPARE(caption.size(), 1);
                QCOMPARE(caption[0]->role(), QAccessible::ColumnHeader);
                QCOMPARE(caption[0]->text(QAccessible::Name), captions[column + 1]);
                QCOMPARE(number.size(), 1);
                QCOMPARE(number[0]->role(), QAccessible::RowHeader);
                QCOMPARE(number[0]->text(QAccessible::Name), QString::number(row + 1));
            }
        }
        for (int column = 0; column < columns; ++column)
            QCOMPARE(cells->columnDescription(column), captions[column + 1]);
        // Outside, a cell of no place: empty, hidden, no child of the table.
        for (const QPoint outside : {QPoint(0, 10), QPoint(columns, 0), QPoint(0, -1), QPoint(-1, 0)}) {
            // The points hold the column in x and the row in y: (0, 10) is one row past the last,
            // (columns, 0) one column past it, and the other two lie just before the first row and
            // the first column.
            QAccessibleInterface *cell = cells->cellAt(outside.y(), outside.x());
            // A place outside the table still gets an interface and not null, so a caller that
            // does not check can go on asking it.
            QVERIFY(cell);
            QCOMPARE(cell->text(QAccessible::Name), QString());
            QVERIFY(cell->state().invisible);
            QCOMPARE(table->indexOfChild(cell), -1);
            QCOMPARE(cell->tableCellInterface()->rowIndex(), -1);
            QVERIFY(cell->tableCellInterface()->columnHeaderCells().isEmpty());
        }
        QAccessible::setActive(false);
    }

    // Reading the whole grid and following the keys through it, as a
    // screen reader does, finds every part it is told about, without a
    // warning. (What the keys tell a screen reader is read over the
    // accessibility bus: gui_grids_over_atspi.)
    void readingTheGridFindsEveryPart_data() { kinds(); }
    void readingTheGridFindsEveryPart()
    {
        QFETCH(QString, kind);
        open(kind);
        // The message handler is a plain function pointer, so its lambda can capture nothing and
        // has to write to a static. The list outlives the data row, hence the clear() before each
        // use.
        static QStringList warnings;
        warnings.clear();
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
                // Leaving out the first letter matches "Accessible" and "accessibility" alike.
                // Messages that do not match are dropped while this handler is in place.
                if (type == QtWarningMsg && message.contains(u"ccessib"_s))
                    warnings += message;
            });
        QAccessible::setActive(true);
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(grid());
        QAccessibleTableInterface *cells = table->tableInterface();
        for (int n = 0; n < table->childCount(); ++n)
            QVERIFY(table->child(n));
        for (int row = 0; row < cells->rowCount(); ++row)
            for (int column = 0; column < cells->columnCount(); ++column)
                QVERIFY(cells->cellAt(row, column));
        grid()->setFocus();
        // The keys go to the grid itself and not through key(): Return opens the panel and moves
        // the focus to its first field, and the keys after it are still meant for the grid.
        for (const int key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Up})
            QTest::keyClick(grid(), Qt::Key(key));
        QAccessible::setActive(false);
        // Put back before the verdict, since a failing QVERIFY2 returns at once.
        qInstallMessageHandler(previous);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    void cutCellShowsItsWholeTextInATip_data() { kinds(); }
    void cutCellShowsItsWholeTextInATip()
    {
        QFETCH(QString, kind);
        open(kind);
        const QString longText = QStringLiteral("Une phrase bien trop longue pour tenir dans la largeur de sa colonne");
        auto *grid = this->grid();
        grid->item(2, 1)->setText(longText);
        grid->item(3, 1)->setText(QStringLiteral("Court"));
        // Sends the tooltip event by hand at the middle of the cell, without waiting for the
        // pointer to rest there. It returns the text of the tip on show, or an empty string when
        // there is none.
        const auto tipAt = [grid](int row) {
            const QPoint at = grid->visualItemRect(grid->item(row, 1)).center();
            QHelpEvent help(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
            QApplication::sendEvent(grid->viewport(), &help);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        QVERIFY2(tipAt(2).contains(longText), qPrintable(tipAt(2)));
        // The tip of row 2 may take a moment to vanish, so the question is repeated until no tip
        // is left.
        QTRY_COMPARE(tipAt(3), QString());
    }

    // A cell lays out only the start of a long text that its width can
    // show, and looks as it did when it drew the first 300 characters.
    void longCellLooksAsItsStartDrawnWhole_data()
    {
        QTest::addColumn<QString>("text");
        const QString prose = u"Une phrase bien trop longue pour tenir dans sa colonne, "_s;
        // The sentence has 56 characters, so 2000 of them make 112,000, far past the 300 compared
        // below.
        QTest::newRow("prose") << prose.repeated(2000);
        QTest::newRow("narrow letters") << u"il.,'|"_s.repeated(20000);
        QTest::newRow("wide letters") << u"WŒM@"_qs.repeated(20000);
        QTest::newRow("accents of their own") << u"éà"_s.repeated(20000);
        // Thirty characters stay under the limit of 300, so the reference here is the text itself
        // with no ellipsis added.
        QTest::newRow("a little too wide") << prose.left(30);
        QTest::newRow("a line break") << u"Deux\nlignes "_s + prose.repeated(20);
        QTest::newRow("a tab") << u"Un\ttab "_s + prose.repeated(20);
        // Soft hyphens as a rule take no width, so counting characters misjudges how much of the
        // text fits: the first hundred may fill nothing at all.
        QTest::newRow("soft hyphens") << u"\u00AD"_s.repeated(100) + prose.repeated(20);
        // A hundred control characters come first, for which a font seldom has a glyph. Cutting
        // the text must not change how they are drawn.
        QTest::newRow("undefined bytes") << u"\u0081\u008D"_s.repeated(50) + prose.repeated(20);
    }
    void longCellLooksAsItsStartDrawnWhole()
    {
        QFETCH(QString, text);
        // One kind is enough here, as the data rows vary the text instead.
        open(u"TLB"_s);
        QTableWidget *grid = this->grid();
        QTableWidgetItem *item = grid->item(2, 1);
        const auto check = [&] {
            // Measured anew at each call, because the second check runs on taller rows.
            const QRect cell = grid->visualItemRect(item);
            item->setText(text);
            const QImage drawn = grid->viewport()->grab(cell).toImage();
            // The grid's own delegate draws the first picture. A stock one then draws the
            // reference in the same cell, so that only the way of drawing differs between the two.
            QAbstractItemDelegate *const own = grid->itemDelegate();
            QStyledItemDelegate whole;
            grid->setItemDelegate(&whole);
            // The reference is the first 300 characters and an ellipsis, 301 in all, or the whole
            // text when it is no longer than 300.
            item->setText(text.size() > 300 ? text.left(300) + QChar(0x2026) : text);
            const QImage wholeStart = grid->viewport()->grab(cell).toImage();
            // The stock delegate is a local and the view does not own it, so the grid's own must
            // be back before the lambda ends. It also comes before the comparison, which returns
            // when it fails.
            grid->setItemDelegate(own);
            QCOMPARE(drawn, wholeStart);
        };
        check();
        // And on rows of two lines, in a tall window.
        editor->resize(editor->width(), 1400);
        // The rows grow some time after the resize. Without this wait the second check could run
        // on one-line rows and only repeat the first.
        QTRY_VERIFY_WITH_TIMEOUT(grid->rowHeight(2) >= 2 * grid->fontMetrics().lineSpacing(), 5000);
        check();
    }

    void allTenRowsShownWithThePanelOpen_data() { kinds(); }
    void allTenRowsShownWithThePanelOpen()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, boxNames);
        open(kind);
        const QRect gridBefore = grid()->geometry();
        clickCell(editor.get(), 10, 1);
        QVERIFY(panel()->isVisible());
        // Opening the panel may neither move nor shrink the grid, so the row just clicked stays
        // under the pointer.
        QCOMPARE(grid()->geometry(), gridBefore);
        QCOMPARE(grid()->verticalScrollBar()->maximum(), 0);
        for (int row = 1; row <= 10; ++row)
            QVERIFY2(rowShown(row), qPrintable(QString::number(row)));
        // The panel stands whole in the window, under the grid.
        const QRect panelInWindow(panel()->mapTo(editor.get(), QPoint()), panel()->size());
        QVERIFY(editor->rect().contains(panelInWindow));
        QVERIFY(panel()->mapTo(editor.get(), QPoint()).y()
                >= grid()->mapTo(editor.get(), QPoint(0, grid()->height())).y());
        // The button that writes the row back is checked along with the fields. Each rectangle is
        // mapped to the panel first, since a box may sit inside another widget.
        for (QWidget *box : boxes(boxNames) + QList<QWidget *>{child<QPushButton>(editor.get(), "Command3")})
            QVERIFY2(panel()->rect().contains(QRect(box->mapTo(panel(), QPoint()), box->size())),
                     qPrintable(box->objectName()));
    }

    void keyboardEditsTheHighlightedRow_data() { kinds(); }
    void keyboardEditsTheHighlightedRow()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, boxNames);
        open(kind);
        const QList<QWidget *> panelBoxes = boxes(boxNames);
        grid()->setFocus();
        grid()->setCurrentCell(1, 1);
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        QCOMPARE(grid()->currentRow(), 3);
        // Moving the highlight does not open the panel by itself; that takes Enter, F2 or a click.
        QVERIFY(!panel()->isVisible());

        // Enter loads the highlighted row, the first field takes the keys.
        key(Qt::Key_Return);
        QVERIFY(panel()->isVisible());
        QCOMPARE(rowNumber(), u"3"_s);
        QCOMPARE(focused(), panelBoxes.first());
        QTest::keyClicks(focused(), u"premier"_s);
        // Tab follows the reading order, then "Ajouter/Modifier".
        for (QWidget *box : panelBoxes.mid(1)) {
            // Each field after the first gets the same "x", so a kind that wants its answer among
            // the choices accepts the row further down.
            key(Qt::Key_Tab);
            QCOMPARE(focused(), box);
            QTest::keyClicks(focused(), u"x"_s);
        }
        key(Qt::Key_Tab);
        QCOMPARE(focused()->objectName(), u"Command3"_s);
        // Back from the button to the last field, so that the Enter below is pressed in a field
        // and not on the button.
        key(Qt::Key_Backtab);

        // Enter in a one-line field writes the row back.
        key(Qt::Key_Return);
        QVERIFY(dialogs->messages().isEmpty());
        QVERIFY(!panel()->isVisible());
        QCOMPARE(cellText(editor.get(), 3, 1), u"premier"_s);
        // Column 0 holds the number, so the last field's column is the number of fields itself:
        // three fields end at column 3.
        QCOMPARE(cellText(editor.get(), 3, boxNames.size()), u"x"_s);
        QCOMPARE(focused(), grid());

        // F2 loads it again; Escape closes without writing.
        key(Qt::Key_F2);
        QCOMPARE(focused(), panelBoxes.first());
        QCOMPARE(boxText(panelBoxes.first()), u"premier"_s);
        QTest::keyClicks(focused(), u" perdu"_s);
        key(Qt::Key_Escape);
        QVERIFY(!panel()->isVisible());
        QCOMPARE(cellText(editor.get(), 3, 1), u"premier"_s);
        QCOMPARE(focused(), grid());

        // With the panel open, moving the highlight loads the new row.
        key(Qt::Key_Return);
        // Opening the panel moved the focus to its first field, where Down would not move the
        // highlight. The grid gets the focus back while the panel stays open.
        grid()->setFocus();
        key(Qt::Key_Down);
        QCOMPARE(grid()->currentRow(), 4);
        QCOMPARE(rowNumber(), u"4"_s);
        // Row 4 is empty, so the field must be emptied too and not keep "premier" from row 3.
        QCOMPARE(boxText(panelBoxes.first()), QString());
        key(Qt::Key_Up);
        QCOMPARE(rowNumber(), u"3"_s);
        QCOMPARE(boxText(panelBoxes.first()), u"premier"_s);
    }

    // Enter never types into a field: it goes on to the next one, and
    // writes the row back from the last, as the panel's button does.
    void enterGoesThroughTheFieldsThenWritesBack_data() { kinds(); }
    void enterGoesThroughTheFieldsThenWritesBack()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, boxNames);
        open(kind);
        const QList<QWidget *> panelBoxes = boxes(boxNames);
        grid()->setFocus();
        grid()->setCurrentCell(2, 1);
        key(Qt::Key_Return);
        QStringList typed;
        for (int n = 0; n < panelBoxes.size(); ++n) {
            QCOMPARE(focused(), panelBoxes[n]);
            typed += u"mot %1"_s.arg(n + 1);
            QTest::keyClicks(focused(), typed.last());
            // The keypad's Enter is used here and the main Return key elsewhere in this case, so
            // both are covered.
            key(Qt::Key_Enter);
            // Only fields that have a successor are read back: after the last one the row has been
            // written or refused, which is checked below.
            if (n + 1 < panelBoxes.size())
                QCOMPARE(boxText(panelBoxes[n]), typed.last());
        }
        if (kind_table::expected(kind_table::rowOf(kind), "grid")[u"exactAnswerAmongChoices"_s].toBool()) {
            // The answer is none of the choices: refused, the panel stays.
            QCOMPARE(dialogs->messages().size(), 1);
            QCOMPARE(focused(), panelBoxes.last());
            // The typed texts all differ, so the last one matches no choice. Copying it into the
            // second field makes it one, and the expected texts follow: with four fields the row
            // ends as "mot 1", "mot 4", "mot 3", "mot 4".
            setBoxText(panelBoxes[1], typed.last());
            key(Qt::Key_Return);
            typed[1] = typed.last();
        }
        QVERIFY(!panel()->isVisible());
        QCOMPARE(focused(), grid());
        for (int column = 1; column <= typed.size(); ++column)
            QCOMPARE(cellText(editor.get(), 2, column), typed[column - 1]);
    }

    // Texts typed in the panel and not yet written back are never dropped
    // without a word: each command that uses the exercise asks first.
    void unwrittenTextsAreAskedAbout_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("answer");
        for (const kind_table::Row &row : gridKinds()) {
            const QByteArray name = row.folder.toLatin1();
            QTest::addRow("%s, yes", name.constData()) << row.extension << int(Dialogs::Answer::Yes);
            QTest::addRow("%s, no", name.constData()) << row.extension << int(Dialogs::Answer::No);
            QTest::addRow("%s, cancel", name.constData()) << row.extension << int(Dialogs::Answer::Cancel);
        }
    }
    void unwrittenTextsAreAskedAbout()
    {
        QFETCH(QString, kind);
        QFETCH(int, answer);
        open(kind);
        clickCell(editor.get(), 4, 1);
        // The same text everywhere passes the exact-answer check.
        for (QWidget *box : panel()->findChildren<QWidget *>()) {
            // Text6 shows the row's number and must keep it. Labels, buttons and the inner parts
            // of the fields are passed over by their class.
            if (box->objectName() != u"Text6"_s
                && (qobject_cast<QLineEdit *>(box) || qobject_cast<QPlainTextEdit *>(box)))
                setBoxText(box, u"oubli"_s);
        }
        QTemporaryDir folder;
        const QString path = folder.filePath(u"exercice"_s);
        // The answers are queued before the click, in the order the dialogs come: the question
        // first, then the file name. After Cancel no file dialog may follow, so no name is queued
        // for one.
        dialogs->answer(Dialogs::Answer(answer));
        if (Dialogs::Answer(answer) != Dialogs::Answer::Cancel)
            dialogs->answerFileName(path);
        click(editor.get(), "Command4");

        QCOMPARE(dialogs->shown().first().kind, ScriptedDialogs::Kind::YesNoCancel);
        QCOMPARE(dialogs->shown().first().text,
                 u"La ligne 4 a des modifications qui ne sont pas dans la grille. Les y mettre ?"_s);
        // The folder is listed instead of opening the given path, so the check does not depend on
        // the name the editor finally gives its file.
        const QStringList files = QDir(folder.path()).entryList(QDir::Files);
        switch (Dialogs::Answer(answer)) {
        case Dialogs::Answer::Yes:
            QCOMPARE(files.size(), 1);
            QVERIFY(fileBytes(folder.filePath(files.first())).contains("oubli"));
            QCOMPARE(cellText(editor.get(), 4, 1), u"oubli"_s);
            QVERIFY(!panel()->isVisible());
            break;
        case Dialogs::Answer::No:
            // No still saves, but from the grid as it stands. The typed texts stay in the open
            // panel, so they are not lost.
            QCOMPARE(files.size(), 1);
            QVERIFY(!fileBytes(folder.filePath(files.first())).contains("oubli"));
            QCOMPARE(cellText(editor.get(), 4, 1), QString());
            QVERIFY(panel()->isVisible());
            break;
        case Dialogs::Answer::Cancel:
            QCOMPARE(dialogs->shown().size(), 1);
            QCOMPARE(files, QStringList());
            QVERIFY(panel()->isVisible());
            break;
        }
    }

    // Cancel stops every one of them, the window's closing too.
    void everyCommandAsksFirst_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("command");
        // All but "close" are object names of buttons or menu items. "close" stands for closing
        // the window and has a branch of its own in the case below.
        QStringList commands{u"Command4"_s, u"Command5"_s, u"mnuApercu"_s, u"mnuApercuAdaptee"_s, u"close"_s};
        for (const exports::Export &made : exports::exportList()) {
            if (!made.menuName.isEmpty())
                commands += made.menuName;
        }
        for (const kind_table::Row &row : gridKinds()) {
            for (const QString &command : commands)
                QTest::addRow("%s, %s", qPrintable(row.folder), qPrintable(command)) << row.extension << command;
        }
    }
    void everyCommandAsksFirst()
    {
        QFETCH(QString, kind);
        QFETCH(QString, command);
        open(kind);
        // Looked up before anything is typed or any answer queued, so a skipped row leaves no
        // unused answer behind for checkDialogs().
        const QAction *item = editor->findChild<QAction *>(command);
        if (command.startsWith(u"mnu"_s) && !item)
            QSKIP("no such item for this kind");
        clickCell(editor.get(), 2, 1);
        // Row 2 is empty, so these keys make the panel differ from its row, which is what brings
        // the question up.
        QTest::keyClicks(focused(), u"en cours"_s);
        dialogs->answer(Dialogs::Answer::Cancel);
        if (command == u"close"_s)
            QVERIFY(!editor->close());
        else if (command.startsWith(u"Command"_s))
            click(editor.get(), qPrintable(command));
        else
            action(editor.get(), qPrintable(command))->trigger();
        // One dialog in all: after Cancel the command must not go on to a file dialog or a message
        // of its own.
        QCOMPARE(dialogs->shown().size(), 1);
        QCOMPARE(dialogs->shown().first().kind, ScriptedDialogs::Kind::YesNoCancel);
        QVERIFY(editor->isVisible());
        QVERIFY(panel()->isVisible());
    }

    // Nothing is asked of a panel that holds its row as it was, nor of one
    // closed with Escape.
    void nothingIsAskedOfAPanelInStepWithItsRow()
    {
        open(u"TLA"_s);
        // The text is put straight into the grid and then loaded by the click, so panel and row
        // agree although neither is empty.
        grid()->item(3, 1)->setText(u"Tengo"_s);
        clickCell(editor.get(), 3, 1);
        // The file dialog is cancelled so that nothing is written; what counts is that it is the
        // first dialog to appear, with no question before it.
        dialogs->cancelFileDialog();
        click(editor.get(), "Command5");
        QCOMPARE(dialogs->shown().size(), 1);
        QCOMPARE(dialogs->shown().first().kind, ScriptedDialogs::Kind::SaveFile);

        QWidget *start = child<QWidget>(editor.get(), "text2");
        start->setFocus();
        QTest::keyClicks(start, u" hambre"_s);
        // Escape discards the altered text with the panel, so closing the window has nothing to
        // ask. The count stays at 1, which is still the file dialog from above.
        key(Qt::Key_Escape);
        QVERIFY(editor->close());
        QCOMPARE(dialogs->shown().size(), 1);
    }

    void clickOnANumberChoosesItsRow_data() { kinds(); }
    void clickOnANumberChoosesItsRow()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, boxNames);
        open(kind);
        clickCell(editor.get(), 7, 0);
        QVERIFY(panel()->isVisible());
        QCOMPARE(rowNumber(), u"7"_s);
        QCOMPARE(grid()->currentRow(), 7);
        QCOMPARE(focused(), boxes(boxNames).first());
        QTest::keyClicks(focused(), u"sept"_s);
        // The same text in all the remaining fields lets the row pass where the answer must be one
        // of the choices.
        for (QWidget *box : boxes(boxNames).mid(1))
            setBoxText(box, u"s"_s);
        click(editor.get(), "Command3");
        QCOMPARE(cellText(editor.get(), 7, 1), u"sept"_s);
        QCOMPARE(cellText(editor.get(), 7, 0), u"7"_s);
        // A caption chooses nothing.
        clickCell(editor.get(), 0, 1);
        QVERIFY(!panel()->isVisible());
    }

    void noBreakSpacesKeptThroughThePanel_data() { kinds(); }
    void noBreakSpacesKeptThroughThePanel()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, boxNames);
        open(kind);
        // The same text in every field passes the exact-answer check.
        const QString typed = u"Hé\u00a0! « oui\u00a0»"_qs;
        clickCell(editor.get(), 2, 1);
        for (QWidget *box : boxes(boxNames)) {
            box->setFocus();
            type(box, typed);
        }
        click(editor.get(), "Command3");
        QVERIFY(dialogs->messages().isEmpty());
        for (int column = 1; column <= boxNames.size(); ++column)
            QCOMPARE(cellText(editor.get(), 2, column), typed);
    }

    void panelFieldsAreNamedByTheirLabels_data() { kinds(); }
    void panelFieldsAreNamedByTheirLabels()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, boxNames);
        QFETCH(QStringList, labels);
        open(kind);
        clickCell(editor.get(), 1, 1);
        const QList<QWidget *> panelBoxes = boxes(boxNames);
        // The names and labels in the kind's table run in parallel, so label n must belong to box
        // n.
        for (int n = 0; n < panelBoxes.size(); ++n)
            QCOMPARE(accessibleName(panelBoxes[n]), labels[n]);
        QCOMPARE(accessibleName(child<QLineEdit>(editor.get(), "Text6")), u"Numéro"_qs);
        QCOMPARE(accessibleName(grid()), u"Questions - réponses"_qs);
    }

    void opensCentredOnAnotherWindow_data() { kinds(); }
    void opensCentredOnAnotherWindow()
    {
        QFETCH(QString, kind);
        QWidget chooser;
        chooser.resize(300, 200);
        // Takes half of the 300 by 200 size off the screen's centre, which puts this window in the
        // middle and leaves the editor room on all sides.
        chooser.move(chooser.screen()->availableGeometry().center() - QPoint(150, 100));
        chooser.show();
        // Created here and not through open(), because showCentredOn() has to do the first
        // showing.
        editor.reset(editorKindForPath(u"exercice."_s + kind)->create());
        editor->showCentredOn(&chooser);
        QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
        const QRect screen = chooser.screen()->availableGeometry();
        const QRect placed = editor->frameGeometry();
        // Inside the screen, and centred on the chooser where it fits; the
        // window's frame is known only once it is shown.
        const QPoint off = placed.center() - chooser.frameGeometry().center();
        // The margin, in pixels, allowed for the frame both at the screen's edges and in the
        // centring.
        constexpr int kFrame = 8;
        QVERIFY(placed.left() >= screen.left() - kFrame && placed.top() >= screen.top() - kFrame);
        // Each direction is judged by itself. An editor as tall as the screen or taller cannot be
        // centred up and down, yet it must still be centred sideways if its width fits.
        if (placed.width() < screen.width())
            QVERIFY2(std::abs(off.x()) <= kFrame, qPrintable(QString::number(off.x())));
        if (placed.height() < screen.height())
            QVERIFY2(std::abs(off.y()) <= kFrame, qPrintable(QString::number(off.y())));
    }
};

QTEST_MAIN(GridEditorTest)
#include "grid_editor_test.moc"
