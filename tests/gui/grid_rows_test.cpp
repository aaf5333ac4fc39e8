// Rows as a teacher handles them in the three item grids: a spreadsheet's
// rows pasted or imported from a CSV file, rows copied out, duplicated,
// moved and emptied; and a grid that uses the window's width.
#include "core/text/Cp1252.h"
#include "gui/app/EditorKinds.h"
#include "gui/editor/EditorWindow.h"
#include "tests/support/EditorHarness.h"
#include "tests/support/KindTable.h"
#include "tests/support/ScriptedDialogs.h"

#include <QClipboard>
#include <QHeaderView>
#include <QHelpEvent>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolTip>

using namespace Qt::StringLiterals;

using namespace harness;

namespace {

// The editors with an item grid, fresh and empty.
void addGridEditors()
{
    QTest::addColumn<QString>("extension");
    for (const EditorKind &kind : editorKinds()) {
        std::unique_ptr<EditorWindow> editor(kind.create());
        if (editor->findChild<QTableWidget *>(u"grille01"_s))
            QTest::newRow(qPrintable(kind.extension)) << kind.extension;
    }
}

EditorWindow *newEditor(const QString &extension)
{
    for (const EditorKind &kind : editorKinds()) {
        if (kind.extension == extension) {
            EditorWindow *editor = kind.create();
            editor->setAttribute(Qt::WA_DeleteOnClose, false);
            return editor;
        }
    }
    return nullptr;
}

// Rows of n cells that any grid takes: the same text in every cell passes
// the multiple choice's exact-answer check.
QString table(int rows, int cells, QChar separator, const QString &text = u"é%1"_s)
{
    QString written;
    for (int row = 1; row <= rows; ++row) {
        QStringList line;
        for (int cell = 0; cell < cells; ++cell)
            line += text.arg(row);
        written += line.join(separator) + u"\r\n"_s;
    }
    return written;
}

} // namespace

class GridRowsTest : public DialogsTest
{
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<EditorWindow> editor;

    QTableWidget *grid() const { return child<QTableWidget>(editor.get(), "grille01"); }
    int fields() const { return grid()->columnCount() - 1; }

    void open(const QString &extension)
    {
        editor.reset(newEditor(extension));
        QVERIFY(editor);
        editor->show();
        editor->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(editor.get()));
        grid()->setFocus();
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(grid(), key, modifiers); }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { startDialogs(); }
    void cleanup()
    {
        editor.reset();
        checkDialogs();
    }

    // Twelve rows: ten land, the two left are told; so are cells beyond
    // the last column. A paste from row 1 and an import alike, in every
    // encoding and separator a spreadsheet writes.
    void twelveRowsPlaceTenAndTellTheRest_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("how"); // paste, or the file's encoding
        QTest::addColumn<QChar>("separator");
        for (const EditorKind &kind : editorKinds()) {
            std::unique_ptr<EditorWindow> probe(kind.create());
            if (!probe->findChild<QTableWidget *>(u"grille01"_s))
                continue;
            const char *name = qPrintable(kind.extension);
            QTest::addRow("%s, paste", name) << kind.extension << u"paste"_s << QChar(u'\t');
            QTest::addRow("%s, UTF-8 ;", name) << kind.extension << u"utf8"_s << QChar(u';');
            QTest::addRow("%s, UTF-8 with BOM ,", name) << kind.extension << u"bom"_s << QChar(u',');
            QTest::addRow("%s, Windows-1252 tab", name) << kind.extension << u"cp1252"_s << QChar(u'\t');
        }
    }
    void twelveRowsPlaceTenAndTellTheRest()
    {
        QFETCH(QString, extension);
        QFETCH(QString, how);
        QFETCH(QChar, separator);
        open(extension);
        const QString text = table(12, fields() + 1, separator);
        if (how == u"paste"_s) {
            QApplication::clipboard()->setText(text);
            key(Qt::Key_V, Qt::ControlModifier);
        } else {
            const QString file = dir.filePath(u"classe.csv"_s);
            QByteArray bytes = how == u"cp1252"_s ? cp1252::encode(text) : text.toUtf8();
            if (how == u"bom"_s)
                bytes.prepend("\xEF\xBB\xBF");
            QVERIFY(writeBytes(file, bytes));
            dialogs->answerFileName(file);
            action(editor.get(), "mnuImportCsv")->trigger();
        }
        for (int row = 1; row <= 10; ++row) {
            for (int column = 1; column <= fields(); ++column)
                QCOMPARE(cellText(editor.get(), row, column), u"é%1"_s.arg(row));
        }
        QCOMPARE(dialogs->messages().size(), 1);
        const QString told = dialogs->messages().first();
        QVERIFY2(told.contains(u"10 lignes placées à partir de la ligne 1."_s), qPrintable(told));
        QVERIFY2(told.contains(u"2 lignes n'ont pas trouvé de place"_s), qPrintable(told));
        QVERIFY2(told.contains(u"10 cellules au-delà de la colonne"_s), qPrintable(told));
        QVERIFY(editor->isWindowModified());
        // One step takes it all back.
        action(editor.get(), "mnuAnnuler")->trigger();
        QCOMPARE(cellText(editor.get(), 10, 1), QString());
        QVERIFY(!editor->isWindowModified());
    }

    // Quoted cells hold separators, quotes and line breaks (a field's line
    // break becomes a space, as in the panel); a first line that repeats the
    // captions is a heading; the paste starts at the row chosen.
    void quotedCellsAndAHeadingFromTheRowChosen_data() { addGridEditors(); }
    void quotedCellsAndAHeadingFromTheRowChosen()
    {
        QFETCH(QString, extension);
        open(extension);
        QStringList heading;
        for (int column = 1; column <= fields(); ++column)
            heading += grid()->horizontalHeaderItem(column)->text();
        const QString cell = u"\"a;b \"\"c\"\"\r\nd\""_s;
        QStringList line;
        for (int column = 1; column <= fields(); ++column)
            line += cell;
        const QString file = dir.filePath(u"titre.csv"_s);
        QVERIFY(writeBytes(file, (heading.join(u';') + u"\n"_s + line.join(u';') + u"\n"_s).toUtf8()));
        grid()->setCurrentCell(4, 1);
        dialogs->answerFileName(file);
        action(editor.get(), "mnuImportCsv")->trigger();
        QVERIFY(dialogs->messages().isEmpty());
        QCOMPARE(cellText(editor.get(), 3, 1), QString());
        for (int column = 1; column <= fields(); ++column)
            QCOMPARE(cellText(editor.get(), 4, column), u"a;b \"c\" d"_s);
        QCOMPARE(cellText(editor.get(), 5, 1), QString());
    }

    // What a field cannot hold is refused, and nothing is placed.
    void aTextNoFieldHoldsIsRefusedWhole_data() { addGridEditors(); }
    void aTextNoFieldHoldsIsRefusedWhole()
    {
        QFETCH(QString, extension);
        open(extension);
        QApplication::clipboard()->setText(table(1, fields(), u'\t') + u"Ω\r\n"_s);
        key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(dialogs->messages().size(), 1);
        QVERIFY(dialogs->messages().first().startsWith(u"Rien n'a été placé dans la grille.\nLigne 2"_s));
        QVERIFY(dialogs->messages().first().contains(u"« Ω »"_s));
        QCOMPARE(cellText(editor.get(), 1, 1), QString());
        QVERIFY(!editor->isWindowModified());
    }

    // Rows copied out come back the same through a paste; duplicate, move
    // and empty act on the row chosen, the rows after it following.
    void rowsCopiedDuplicatedMovedAndEmptied_data() { addGridEditors(); }
    void rowsCopiedDuplicatedMovedAndEmptied()
    {
        QFETCH(QString, extension);
        open(extension);
        QApplication::clipboard()->setText(table(3, fields(), u'\t', u"r%1"_s));
        key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(cellText(editor.get(), 2, 1), u"r2"_s);
        grid()->setCurrentCell(1, 1);
        key(Qt::Key_Down, Qt::ShiftModifier);
        key(Qt::Key_C, Qt::ControlModifier);
        const QString copied = QApplication::clipboard()->text();
        QCOMPARE(copied.count(u"\r\n"_s), 2);
        QVERIFY(copied.startsWith(u"r1\t"_s));

        grid()->setCurrentCell(2, 1);
        key(Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(cellText(editor.get(), 2, 1), u"r2"_s);
        QCOMPARE(cellText(editor.get(), 3, 1), u"r2"_s);
        QCOMPARE(cellText(editor.get(), 4, 1), u"r3"_s);
        QCOMPARE(grid()->currentRow(), 3);

        key(Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(cellText(editor.get(), 3, 1), u"r3"_s);
        QCOMPARE(cellText(editor.get(), 4, 1), u"r2"_s);
        QCOMPARE(grid()->currentRow(), 4);
        grid()->setCurrentCell(1, 1);
        key(Qt::Key_Up, Qt::AltModifier);
        QCOMPARE(cellText(editor.get(), 1, 1), u"r1"_s);

        key(Qt::Key_Delete);
        QCOMPARE(cellText(editor.get(), 1, 1), QString());
        grid()->setCurrentCell(5, 1);
        QApplication::clipboard()->setText(copied);
        key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(cellText(editor.get(), 5, 1), u"r1"_s);
        QCOMPARE(cellText(editor.get(), 6, 1), u"r2"_s);

        // Row 10 full: no room for one more.
        grid()->setCurrentCell(10, 1);
        QApplication::clipboard()->setText(u"dix\r\n"_s);
        key(Qt::Key_V, Qt::ControlModifier);
        key(Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(dialogs->messages().size(), 1);
        QCOMPARE(cellText(editor.get(), 10, 1), u"dix"_s);
    }

    // In a tall window the rows hold two lines; a text shown whole on them
    // needs no tip, a longer one has it.
    void rowsOfTwoLinesShowTheirTextWhole_data() { addGridEditors(); }
    void rowsOfTwoLinesShowTheirTextWhole()
    {
        QFETCH(QString, extension);
        open(extension);
        const int oneLine = grid()->rowHeight(1);
        editor->resize(editor->width(), 1000);
        QTRY_VERIFY2_WITH_TIMEOUT(
            grid()->rowHeight(1) > oneLine + grid()->fontMetrics().lineSpacing() / 2,
            qPrintable(u"%1 %2 %3"_s.arg(oneLine).arg(grid()->rowHeight(1)).arg(grid()->height())), 5000);
        const auto tipAt = [this](const QString &text) {
            grid()->item(2, 1)->setText(text);
            const QPoint at = grid()->visualItemRect(grid()->item(2, 1)).center();
            QHelpEvent help(QEvent::ToolTip, at, grid()->viewport()->mapToGlobal(at));
            QApplication::sendEvent(grid()->viewport(), &help);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        // Words about one and a half times the column's width.
        QString text;
        while (grid()->fontMetrics().horizontalAdvance(text) < grid()->columnWidth(1) * 3 / 2)
            text += u"mot "_s;
        text = text.trimmed();
        QTRY_COMPARE(tipAt(text), QString());
        QVERIFY(tipAt(text.repeated(3)).contains(text));
    }

    // A wider window gives the grid the width, and its item columns share
    // it, the long texts' twice; a border dragged is kept for the next
    // window.
    void aWideWindowWidensTheTextColumns_data() { addGridEditors(); }
    void aWideWindowWidensTheTextColumns()
    {
        QFETCH(QString, extension);
        QSettings(u"tavrona-lexima"_s, u"editeurs"_s).clear();
        open(extension);
        QList<int> before;
        for (int column = 1; column <= fields(); ++column)
            before += grid()->columnWidth(column);
        editor->resize(1400, editor->height());
        QTRY_VERIFY_WITH_TIMEOUT(grid()->width() > 1000, 5000);
        int total = 0;
        for (int column = 1; column <= fields(); ++column) {
            QVERIFY(grid()->columnWidth(column) > before[column - 1]);
            total += grid()->columnWidth(column);
        }
        QCOMPARE(total, grid()->viewport()->width());

        grid()->horizontalHeader()->resizeSection(1, 500);
        editor.reset();
        open(extension);
        editor->resize(1400, editor->height());
        QTRY_VERIFY_WITH_TIMEOUT(grid()->width() > 1000, 5000);
        QVERIFY(grid()->columnWidth(1) > grid()->columnWidth(2));
        QSettings(u"tavrona-lexima"_s, u"editeurs"_s).clear();
    }
};

QTEST_MAIN(GridRowsTest)
#include "grid_rows_test.moc"
