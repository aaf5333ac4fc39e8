// "Aperçu de la page" in each editor, with the browser replaced by a
// stand-in for xdg-open on PATH that notes what it was asked to open.
#include "core/conversion/PageConversion.h"
#include "gui/app/EditorKinds.h"
#include "gui/editor/EditorWindow.h"
#include "tests/support/EditorHarness.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/SkipOnWindows.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#ifdef Q_OS_UNIX
#include <csignal>
#endif

using namespace Qt::StringLiterals;

using namespace harness;

// Triggers the editors' preview commands while PATH leads to nothing but a shell script named
// xdg-open, then compares the page the script was asked to open with what
// conversion::pageForExerciseFile gives for the same exercise. The script, the list it writes and
// an optional status file share browserDir; initTestCase writes the script once, and init clears
// the other two and restores the execute bit before each row. The signal and temporary-folder
// tests run a separate preview program instead, because they need a process they can end or start
// under another TMPDIR.
class EditorPreviewTest : public DialogsTest
{
    Q_OBJECT

    QTemporaryDir browserDir;
    // Lasts as long as the test object, so copies made for earlier rows are still in it. A test
    // that cares about the folder's content compares two listings and does not expect it to be
    // empty.
    QTemporaryDir teacherDir;

    // The script finds the folder of the other two files by cutting its own name off its path, so
    // the three have to stay side by side, under these names.
    QString browser() const { return browserDir.filePath(QStringLiteral("xdg-open")); }
    // Written by the script, one argument to a line. The script calls /bin/mv and /bin/cat by
    // their full paths, because a search through PATH would find nothing but the script itself.
    QString openedList() const { return browserDir.filePath(QStringLiteral("opened")); }
    QString exitStatusFile() const { return browserDir.filePath(QStringLiteral("status")); }

    // The one page the stand-in was asked to open, once it was.
    QString openedPage() const
    {
        // The list ends with a newline, whose empty last part is dropped. Two addresses give an
        // empty path, so a page opened twice fails the caller's comparison and does not pass on
        // its first address.
        const QStringList opened = QString::fromUtf8(fileBytes(openedList())).split(u'\n', Qt::SkipEmptyParts);
        return opened.size() == 1 ? QUrl(opened.first()).toLocalFile() : QString();
    }

    // The program that shows one preview and waits, under that temporary
    // folder, on this test's platform: one with desktop services.
    void startPreviewProgram(QProcess &program, const QString &temporaryFolder)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PATH"), browserDir.path());
        environment.insert(QStringLiteral("TMPDIR"), temporaryFolder);
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(LEXIMA_PREVIEW_PROGRAM));
        QVERIFY(program.waitForStarted());
    }

    // Taken before and after a run and compared, so that a folder already lying at the root does
    // no harm and only a change fails the test.
    static QStringList previewFoldersAtTheRoot()
    {
        return QDir(QDir::rootPath())
            .entryList({QStringLiteral("tavrona-lexima-apercu-*")}, QDir::AllEntries | QDir::Hidden);
    }

    void setBrowserStarts(bool starts)
    {
        // setPermissions replaces the whole set, so one call grants or takes away the execute bit.
        // Without that bit the script is still on PATH but cannot be started.
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        if (starts)
            permissions |= QFile::ExeOwner;
        QVERIFY(QFile::setPermissions(browser(), permissions));
    }

private slots:
    void initTestCase()
    {
        // Skipping in initTestCase skips every test function of the class, so none of them needs a
        // check of its own.
        SKIP_ON_WINDOWS("le navigateur y vient des associations de fichiers, pas d'un xdg-open remplaçable");
        // Written whole, then renamed: the test never reads half a list.
        // It ends with the status the test put in "status", 0 without one.
        QVERIFY(writeBytes(browser(), "#!/bin/sh\n"
                                      "printf '%s\\n' \"$@\" > \"$0.part\" && /bin/mv \"$0.part\" \"${0%/*}/opened\"\n"
                                      "[ -f \"${0%/*}/status\" ] && exit \"$(/bin/cat \"${0%/*}/status\")\"\n"
                                      "exit 0\n"));
        // The stand-in is the only program to be found, so no real browser starts.
        qputenv("PATH", QFile::encodeName(browserDir.path()));
    }
    void init()
    {
        startDialogs();
        // A list left by the row before would end the next wait at once, before the new preview
        // had asked for anything.
        QFile::remove(openedList());
        // A status left behind would make the script fail in tests that expect the browser to
        // succeed.
        QFile::remove(exitStatusFile());
        // One row of saysSoWhenTheBrowserCannotShowThePage takes the execute bit away; the rows
        // after it need it back.
        setBrowserStarts(true);
    }
    void cleanup() { checkDialogs(); }

    void opensTheConvertedPageInTheBrowser_data() { addFixtureOfEachKind(); }
    void opensTheConvertedPageInTheBrowser()
    {
        QFETCH(QString, fixtureName);
        const std::unique_ptr<EditorWindow> editor = editorOnCopyOf(fixtureName, teacherDir.path());
        QVERIFY(editor);
        // Listed once the copy is there and before the command runs, so the comparison at the end
        // shows that a preview leaves no file beside the exercise.
        const QStringList teacherFiles = QDir(teacherDir.path()).entryList(QDir::Files);

        action(editor.get(), "mnuApercu")->trigger();
        // The script runs in another process, so the test waits for its list. The renaming makes
        // the file's existence enough: once it is there, it is complete.
        QTRY_VERIFY(QFile::exists(openedList()));
        const QStringList opened = QString::fromUtf8(fileBytes(openedList())).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(opened.size(), 1);
        const QUrl url(opened.first());
        // Holds only for a file: address. A bare path such as /tmp/page.html has no scheme and
        // would fail here.
        QVERIFY(url.isLocalFile());

        // Converted again from the exercise on disk, so the preview has to match it byte for byte,
        // and two conversions of one exercise have to give the same bytes.
        const conversion::Result converted = conversion::pageForExerciseFile(editor->document().path());
        QVERIFY(converted.ok());
        QCOMPARE(fileBytes(url.toLocalFile()), page::toBytes(converted.value()));
        QVERIFY(dialogs->shown().isEmpty());
        QCOMPARE(QDir(teacherDir.path()).entryList(QDir::Files), teacherFiles);
    }

    // One road for every kind: the page the converter's --adaptive writes.
    void opensThePageForEveryScreenToo()
    {
        const std::unique_ptr<EditorWindow> editor =
            editorOnCopyOf(QStringLiteral("word_market/espanol.TLA"), teacherDir.path());
        QVERIFY(editor);
        action(editor.get(), "mnuApercuAdaptee")->trigger();
        QTRY_VERIFY(QFile::exists(openedList()));
        // Page::Adaptive has to be named: without it the comparison would be with the page that
        // mnuApercu opens.
        const conversion::Result converted =
            conversion::pageForExerciseFile(editor->document().path(), conversion::Page::Adaptive);
        QVERIFY(converted.ok());
        QCOMPARE(fileBytes(openedPage()), page::toBytes(converted.value()));
        QVERIFY(dialogs->shown().isEmpty());
    }

    // The page stays where it was written, so the teacher can open it.
    void saysSoWhenTheBrowserCannotShowThePage_data()
    {
        // In the first row the script cannot be executed, so the launch itself fails. In the
        // second it starts, notes the page and then exits with a nonzero status. Each failure has
        // its own message.
        QTest::addColumn<bool>("starts");
        QTest::addColumn<QString>("message");
        QTest::newRow("no browser starts") << false << u"Aucun navigateur n'a pu être lancé pour afficher la page."_qs;
        QTest::newRow("the browser fails") << true << u"Le navigateur n'a pas pu afficher la page."_qs;
    }
    void saysSoWhenTheBrowserCannotShowThePage()
    {
        QFETCH(bool, starts);
        QFETCH(QString, message);
        const std::unique_ptr<EditorWindow> editor =
            editorOnCopyOf(QStringLiteral("multiple_choice/capitales.TLB"), teacherDir.path());
        QVERIFY(editor);
        setBrowserStarts(starts);
        // Written for both rows but read only when the script can run, so it changes nothing in
        // the row where no browser starts.
        QVERIFY(writeBytes(exitStatusFile(), "4"));
        action(editor.get(), "mnuApercu")->trigger();
        // A failing browser is known only once its process has ended, so the warning may come well
        // after the trigger.
        QTRY_COMPARE(dialogs->warnings().size(), 1);
        const QString warning = dialogs->warnings().first();
        const QString byHand = u" Vous pouvez l'ouvrir vous-même dans un navigateur : "_qs;
        // The beginning is checked before the path is cut out, since the cut relies on the exact
        // lengths of these two parts.
        QVERIFY2(warning.startsWith(message + byHand), qPrintable(warning));
        // The path has to be the last thing in the warning: any text after it would become part of
        // the file name, and the comparison below would find no such page.
        const QString page = QDir::fromNativeSeparators(warning.mid(message.size() + byHand.size()));
        const conversion::Result converted = conversion::pageForExerciseFile(editor->document().path());
        QCOMPARE(fileBytes(page), page::toBytes(converted.value()));
    }

    void anEndingSignalRemovesThePreviews_data()
    {
        QTest::addColumn<int>("signal");
#ifdef Q_OS_UNIX
        // Each of these asks a process to end and can be caught, unlike SIGKILL, so the program
        // has a chance to remove its previews first.
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
#endif
    }
    void anEndingSignalRemovesThePreviews()
    {
#ifdef Q_OS_UNIX
        QFETCH(int, signal);
        // A folder of its own for each row, so that anything found in it afterwards was left by
        // this one program.
        QTemporaryDir temporaryFolder;
        QProcess program;
        startPreviewProgram(program, temporaryFolder.path());
        // The page is written and the browser asked: the folder is there.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(openedList()), 20000);
        const QString page = openedPage();
        // Checked before the signal is sent. Without a page that exists first, its absence
        // afterwards would prove nothing.
        QVERIFY(QFileInfo(page).isFile());
        QVERIFY(page.startsWith(temporaryFolder.path()));

        QCOMPARE(::kill(pid_t(program.processId()), signal), 0);
        QVERIFY(program.waitForFinished());
        // On Unix CrashExit means that a signal ended the process. A handler that cleaned up and
        // then called exit() would give NormalExit, so the program has to die of the signal after
        // its clean-up.
        QCOMPARE(program.exitStatus(), QProcess::CrashExit);
        // The folder that holds the page has to go, not just the page in it.
        QVERIFY2(!QFileInfo::exists(QFileInfo(page).path()), qPrintable(QFileInfo(page).path()));
        QCOMPARE(QDir(temporaryFolder.path()).entryList({QStringLiteral("tavrona-lexima-apercu-*")}, QDir::AllEntries),
                 QStringList());
#endif
    }

    void anUnusableTemporaryFolderIsSaid_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        // The first path is never created. The second is made as a plain file, so nothing can be
        // put below it, and the system gives another reason.
        QTest::newRow("no such folder") << u"absent"_s << u"le fichier ou le dossier n'existe pas"_s;
        QTest::newRow("a file") << u"fichier"_s << u"un élément du chemin n'est pas un dossier"_qs;
    }
    void anUnusableTemporaryFolderIsSaid()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QTemporaryDir parent;
        const QString folder = parent.filePath(name);
        if (name == u"fichier"_s)
            QVERIFY(writeBytes(folder, "pas un dossier"));
        const QStringList atTheRoot = previewFoldersAtTheRoot();

        QProcess program;
        startPreviewProgram(program, folder);
        // With a usable folder this program stays until it is ended; here it has to give up by
        // itself.
        QVERIFY(program.waitForFinished());
        // The program reports on its standard output; trimmed() takes off the line end. The folder
        // is named with the platform's separators, as the teacher would write it.
        QCOMPARE(
            QString::fromUtf8(program.readAllStandardOutput()).trimmed(),
            u"L'aperçu n'est pas possible : le dossier des fichiers temporaires %1 n'est pas utilisable (%2)."_qs.arg(
                QDir::toNativeSeparators(folder), reason));
        QCOMPARE(program.exitCode(), 1);
        // The program has ended and init removed any older list, so a missing list means that no
        // browser was asked.
        QVERIFY(!QFile::exists(openedList()));
        QCOMPARE(previewFoldersAtTheRoot(), atTheRoot);
    }
};

// The class is declared in a .cpp file, so the moc output is included below it, where the
// declaration is already known.
QTEST_MAIN(EditorPreviewTest)
#include "editor_preview_test.moc"
