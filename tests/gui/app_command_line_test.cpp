// The program started with exercise files named on its command line, as a
// file manager starts it: each file in the editor of its kind, read as
// "Editer un exercice" reads it, and the chooser once they are closed.
#include "core/conversion/PageConversion.h"
#include "gui/app/Application.h"
#include "gui/app/ChooserWindow.h"
#include "gui/app/EditorKinds.h"
#include "gui/editor/EditorWindow.h"
#include "gui/shell/AboutWindow.h"
#include "tests/support/EditorHarness.h"
#include "tests/support/KindTable.h"
#include "tests/support/ScriptedDialogs.h"

#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

using namespace harness;

namespace {

// The macro's path and the slash join at compile time, so a name is relative to the fixture
// folder, as in "multiple_choice/capitales.TLB". Keep names in ASCII: one caller passes them
// through qPrintable(), which encodes for the locale, and they are read back here as Latin-1.
QString fixture(const char *name)
{
    return QStringLiteral(LEXIMA_FIXTURES "/") + QString::fromLatin1(name);
}

// Null for no window and also for two or more, so a test that gets a pointer has proved at the
// same time that the window was not opened twice.
QWidget *onlyWindow(const QString &name)
{
    const QList<QWidget *> found = windowsNamed(name);
    return found.size() == 1 ? found.first() : nullptr;
}

// Looked up anew at each call. A hidden chooser is found too, which lets the tests ask it for
// isHidden() while editors are open.
QWidget *chooser()
{
    return onlyWindow(QStringLiteral("menu01"));
}

// The first entry stands where argv[0] does and the files follow it, so an empty list is a start
// with no file named.
void start(const QStringList &files)
{
    showFirstWindows(QStringList{QStringLiteral("tavrona-lexima")} + files);
}

} // namespace

// All tests share one temporary folder, and what one writes there is still present for the next.
// QFile::copy() refuses to overwrite, so a test needs a file name of its own or must remove the
// old file first.
class AppCommandLineTest : public DialogsTest
{
    Q_OBJECT

    QTemporaryDir dir;

    // What "Enregistrer sous..." writes from the editor as it is now.
    QByteArray savedBytes(EditorWindow *editor, const QString &name)
    {
        const QString path = dir.filePath(name);
        // The answer has to be queued before saveAs(), which asks for the file name while it runs.
        dialogs->answerFileName(path);
        editor->document().saveAs();
        return fileBytes(path);
    }

private slots:
    // Qt needs this explicit call when a resource file is linked in from a static library;
    // otherwise its pictures may not be registered. Once, before the first test, is enough.
    void initTestCase() { Q_INIT_RESOURCE(pictures); }
    void init() { startDialogs(); }
    void cleanup()
    {
        checkDialogs();
        // Runs after each data row, failed ones included. A window left over from one row would
        // make onlyWindow() return null in the next.
        deleteTopLevelWindows();
    }

    void opensTheFileAsEditerUnExercice_data()
    {
        QTest::addColumn<QString>("fixtureName");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("editorName");
        // Each kind's extension as written, and in another case, as a
        // file manager may hand it over; a name of its own each, for the
        // file systems where case makes no other name.
        for (const kind_table::Row &row : kind_table::rows()) {
            const QString name = QFileInfo(row.fixture).completeBaseName();
            const QString window = kind_table::expected(row, "window").toString();
            // The first letter stays and the rest is lowered: TLB becomes Tlb. With the base name
            // capitales, the three rows open capitales.TLB, capitales-minuscules.tlb and
            // capitales-mixte.Tlb.
            const QString mixed = row.extension.left(1) + row.extension.mid(1).toLower();
            QTest::addRow("%s", qPrintable(row.folder)) << row.fixtureName << name + u'.' + row.extension << window;
            QTest::addRow("%s, lower case", qPrintable(row.folder))
                << row.fixtureName << name + u"-minuscules."_s + row.extension.toLower() << window;
            QTest::addRow("%s, mixed case", qPrintable(row.folder))
                << row.fixtureName << name + u"-mixte."_s + mixed << window;
        }
    }

    void opensTheFileAsEditerUnExercice()
    {
        QFETCH(QString, fixtureName);
        QFETCH(QString, fileName);
        QFETCH(QString, editorName);
        const QString path = dir.filePath(fileName);
        QFile::remove(path);
        QVERIFY(QFile::copy(fixture(qPrintable(fixtureName)), path));

        start({path});
        // The cast passes null on, so the check below fails alike for no window, several windows,
        // or one that is not an editor.
        auto *editor = qobject_cast<EditorWindow *>(onlyWindow(editorName));
        QVERIFY(editor);
        QVERIFY(editor->isVisible());
        QVERIFY(windowsNamed(QStringLiteral("frmSplash")).isEmpty());
        // With a file named, the chooser is already built but kept hidden; it must exist here, not
        // merely be out of sight.
        QVERIFY(chooser() && chooser()->isHidden());
        QCOMPARE(dialogs->messages(), QStringList());
        QCOMPARE(editor->document().path(), path);
        QVERIFY(action(editor, "enregistrement")->isEnabled());

        // Created only after the lookup above, because a second window of the same name would make
        // onlyWindow() return null. It is never shown, and the pointer deletes it when the test
        // ends.
        std::unique_ptr<EditorWindow> byMenu(editorKindForPath(path)->create());
        dialogs->answerFileName(path);
        byMenu->document().open();
        // Both editors save, and the results are compared with each other rather than with the
        // fixture, so only a difference in reading can fail. The prefixes keep the second save
        // from meeting the first one's file, and the extension stays last.
        QCOMPARE(savedBytes(editor, QStringLiteral("ligne-de-commande.") + fileName),
                 savedBytes(byMenu.get(), QStringLiteral("menu.") + fileName));

        editor->close();
        QVERIFY(chooser()->isVisible());
    }

    void withoutAFileTheSplashComesFirst()
    {
        start({});
        QWidget *splash = onlyWindow(QStringLiteral("frmSplash"));
        QVERIFY(splash);
        // Unlike a start with a file, no chooser exists yet, not even a hidden one.
        QVERIFY(!chooser());
        // The version the package and --version give.
        QCOMPARE(child<QLabel>(splash, "lblVersion")->text(), QStringLiteral("Version " LEXIMA_VERSION));
        showAboutWindow(splash);
        QCOMPARE(child<QLabel>(onlyWindow(QStringLiteral("frmAbout")), "lblVersion")->text(),
                 QStringLiteral("Version " LEXIMA_VERSION));
    }

    void aFileThatCannotBeOpenedLeavesTheChooser_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("message"); // empty: the converter's own
        // Neither file is ever created. This row still expects the warning about the kind, so the
        // extension has to be judged before the file is looked for.
        QTest::newRow("unknown kind") << u"notes.txt"_s << u""_s;
        QTest::newRow("missing file") << u"absent.TLB"_s
                                      << u"Le fichier %1 n'a pas pu être lu : le fichier ou le dossier n'existe pas."_s;
    }
    void aFileThatCannotBeOpenedLeavesTheChooser()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, message);
        const QString path = dir.filePath(fileName);
        start({path});
        QCOMPARE(dialogs->warnings(), QStringList{message.isEmpty() ? conversion::unknownKindMessage(path)
                                                                    : message.arg(QDir::toNativeSeparators(path))});
        QVERIFY(chooser() && chooser()->isVisible());
        // The editor that would have taken absent.TLB must not stay behind, even hidden, since the
        // lookup finds hidden windows as well.
        QVERIFY(windowsNamed(QStringLiteral("frmchoixmultiple")).isEmpty());
    }

    // The first file of each kind opens, the windows one below the other
    // so each shows; the teacher is told of the later file of a kind. The
    // chooser waits for both.
    void severalFilesOpenTheFirstOfEachKind()
    {
        const QString first = dir.filePath(QStringLiteral("premier.TLB"));
        const QString second = dir.filePath(QStringLiteral("second.TLB"));
        const QString market = dir.filePath(QStringLiteral("marche.TLA"));
        QVERIFY(QFile::copy(fixture("multiple_choice/capitales.TLB"), first));
        QVERIFY(QFile::copy(fixture("multiple_choice/capitales.TLB"), second));
        QVERIFY(QFile::copy(fixture("word_market/espanol.TLA"), market));

        start({first, second, market});
        // The refused file is %1 and the one already open is %2. Both go into a single arg() call,
        // which replaces them in one pass, so a percent sign in a path cannot be taken for a place
        // marker.
        QCOMPARE(
            dialogs->warnings(),
            QStringList{u"Le fichier %1 n'a pas été ouvert : l'éditeur « Choix multiple » a déjà ouvert %2, "
                        u"et il n'ouvre qu'un exercice à la fois. Ouvrez-le ensuite par « Editer un exercice »."_qs.arg(
                            QDir::toNativeSeparators(second), QDir::toNativeSeparators(first))});
        auto *multipleChoice = qobject_cast<EditorWindow *>(onlyWindow(QStringLiteral("frmchoixmultiple")));
        auto *wordMarket = qobject_cast<EditorWindow *>(onlyWindow(QStringLiteral("frmmercavia")));
        QVERIFY(multipleChoice && wordMarket);
        QCOMPARE(multipleChoice->document().path(), first);
        QCOMPARE(wordMarket->document().path(), market);
        // Qt's y grows downwards, so two positive differences put the second window's centre below
        // and to the right of the first's.
        const QPoint shift = wordMarket->geometry().center() - multipleChoice->geometry().center();
        QVERIFY2(shift.x() > 0 && shift.y() > 0, qPrintable(u"%1, %2"_s.arg(shift.x()).arg(shift.y())));

        multipleChoice->close();
        // One editor is still open, so the chooser may not return yet; it comes back only after
        // the second close.
        QVERIFY(chooser()->isHidden());
        wordMarket->close();
        QVERIFY(chooser()->isVisible());
    }

    // A file that cannot be read leaves its kind to the next file.
    void aFileThatCannotBeReadLeavesItsKindFree()
    {
        const QString missing = dir.filePath(QStringLiteral("manquant.TLB"));
        const QString present = dir.filePath(QStringLiteral("capitales.TLB"));
        // The shared folder may already hold this name from an earlier test, and the copy would
        // then fail.
        QFile::remove(present);
        QVERIFY(QFile::copy(fixture("multiple_choice/capitales.TLB"), present));

        // The missing file comes first on purpose: if it claimed the kind, the present one would
        // be refused as a later file of that kind, and a second warning would appear.
        start({missing, present});
        QCOMPARE(dialogs->warnings().size(), 1);
        QVERIFY(dialogs->warnings().first().contains(QDir::toNativeSeparators(missing)));
        auto *editor = qobject_cast<EditorWindow *>(onlyWindow(QStringLiteral("frmchoixmultiple")));
        QVERIFY(editor);
        QCOMPARE(editor->document().path(), present);
        QVERIFY(chooser()->isHidden());
    }

    void helpAndVersionAreOnTheCommandLine_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("expected");
        // The closing line feed is part of the expected text, so nothing may follow the version
        // number on its line.
        QTest::newRow("--version") << u"--version"_s << u"Tavrona Lexima "_s LEXIMA_VERSION "\n";
        QTest::newRow("--help") << u"--help"_s << u"Affiche cette aide."_s;
        QTest::newRow("--help names the files") << u"--help"_s << u"[FICHIER...]"_s;
    }
    void helpAndVersionAreOnTheCommandLine()
    {
        QFETCH(QString, option);
        QFETCH(QString, expected);
        QProcess program;
        // As text: a line ends in CR LF on Windows.
        program.start(QStringLiteral(LEXIMA_PROGRAM), {option}, QIODevice::ReadOnly | QIODevice::Text);
        // False if the program could not start as well as if it runs past the default limit of 30
        // seconds, as it would if the option opened a window and waited.
        QVERIFY(program.waitForFinished());
        QCOMPARE(program.exitCode(), 0);
        QVERIFY2(QString::fromUtf8(program.readAllStandardOutput()).contains(expected), qPrintable(expected));
    }
};

// A Q_OBJECT class defined in a source file needs its generated moc code included at the end of
// that same file, after the class, or the test does not link.
QTEST_MAIN(AppCommandLineTest)
#include "app_command_line_test.moc"
