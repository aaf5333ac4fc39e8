// Saving and converting onto disks that fail for real: each failure says
// so in French, naming the file, and leaves the old file, the document
// and the pointer as they were.
#include "gui/exercises/multiple_choice/MultipleChoiceEditor.h"
#include "tests/support/EditorHarness.h"
#include "tests/support/FailingDisk.h"
#include "tests/support/ScriptedDialogs.h"

#include <QProcess>
#include <QTemporaryDir>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;

using namespace harness;
using namespace failing_disk;

namespace {

// One question of 200000 characters, well over the 65536 bytes that failures() may set as the
// largest file size, so writing it cannot run to its end there.
MultipleChoiceExercise bigExercise()
{
    MultipleChoiceExercise e;
    e.questions[0].question = QString(200000, QLatin1Char('x'));
    return e;
}

} // namespace

// A test starts from a document already saved under oldFile, runs one command as an ordinary user
// and then compares. The old path, the bytes at the target and the exercise in the editor are what
// show that a failure changed nothing.
class FailingDiskTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<MultipleChoiceEditor> editor;
    std::unique_ptr<QTemporaryDir> dir;
    QString folder; // where an ordinary user may write
    QString oldFile;

    // The order matters: failures() uses the value as an index into its list of names, so Convert,
    // which is 1, takes cible.HTML. The data table carries it as an int.
    enum class Command { SaveAs, Convert, Pdf };

    // Runs one command onto target; the answers cover an overwrite question.
    void run(Command command, const QString &target)
    {
        dialogs->answerFileName(target);
        if (QFileInfo::exists(target))
            dialogs->answerYes();
        // Permission bits do not hold back root, so the read-only rows need the command to run
        // with ordinary rights. The object lasts until run() returns, and the checks come after
        // it.
        AsOrdinaryUser user;
        if (command == Command::SaveAs)
            action(editor.get(), "Enregistrer")->trigger();
        else if (command == Command::Convert)
            action(editor.get(), "creationhtml")->trigger();
        else
            action(editor.get(), "mnuPdf")->trigger();
    }

    // The path is looked for in absolute form with the platform's own separators. It and the
    // reason need only be contained in the warning, so the wording around them may change without
    // breaking the tests.
    void expectFailureNaming(const QString &target, const QString &reason)
    {
        QCOMPARE(dialogs->warnings().size(), 1);
        const QString warning = dialogs->warnings().first();
        QVERIFY2(warning.contains(QDir::toNativeSeparators(QFileInfo(target).absoluteFilePath())), qPrintable(warning));
        QVERIFY2(warning.contains(reason), qPrintable(warning));
        // Nothing but the failure: no "terminé" of a save or a conversion.
        QCOMPARE(dialogs->messages(), dialogs->warnings());
        QVERIFY(pointerIsNormal());
    }

private slots:
    void init()
    {
        dialogs = std::make_unique<ScriptedDialogs>();
        editor = std::make_unique<MultipleChoiceEditor>();
        dir = std::make_unique<QTemporaryDir>();
        folder = openFolder(dir->path(), u"classe"_s);
        // The document starts attached to a file it saved.
        oldFile = QDir(folder).filePath(u"ancien.TLB"_s);
        dialogs->answerFileName(oldFile);
        action(editor.get(), "Enregistrer")->trigger();
        // The later checks that the path is still oldFile mean something only if it was so before
        // the command.
        QCOMPARE(editor->document().path(), oldFile);
        // Forgets the dialogs of this first save, so that expectFailureNaming() counts the
        // warnings of the tested command alone.
        dialogs->clear();
    }
    void cleanup()
    {
        // Gives back the read, write and execute rights that makeReadOnly() may have taken;
        // without them the files inside could not be removed with the temporary folder. The editor
        // goes before the dialogs, and the folder last.
        QFile::setPermissions(folder, QFileDevice::Permissions(0x7777));
        editor.reset();
        dialogs.reset();
        dir.reset();
    }

    void failures_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("reason");
        for (const int command : {int(Command::SaveAs), int(Command::Convert)}) {
            const char *name = command == int(Command::SaveAs) ? "save" : "page";
            QTest::addRow("%s into a read-only folder", name) << command << u"read-only"_s << u"l'accès est refusé"_qs;
            QTest::addRow("%s into a folder that is gone", name) << command << u"gone"_s << u"n'existe pas"_qs;
            QTest::addRow("%s onto a folder", name) << command << u"folder"_s << u"dossier"_qs;
            // The reason stays empty here: it depends on whether the tiny disk can be mounted,
            // which failures() finds out when it runs.
            QTest::addRow("%s onto a full disk", name) << command << u"full"_s << QString();
        }
        // The worksheet's PDF document, far smaller than its text, fills no small disk.
        const int pdf = int(Command::Pdf);
        QTest::newRow("worksheet into a read-only folder") << pdf << u"read-only"_s << u"l'accès est refusé"_qs;
        QTest::newRow("worksheet into a folder that is gone") << pdf << u"gone"_s << u"n'existe pas"_qs;
        QTest::newRow("worksheet onto a folder") << pdf << u"folder"_s << u"dossier"_qs;
    }
    void failures()
    {
        QFETCH(int, command);
        QFETCH(QString, where);
        QFETCH(QString, reason);
        editor->setExercise(bigExercise());

        // An earlier file of the same name must survive the failure.
        const QString names[] = {u"cible.TLB"_s, u"cible.HTML"_s, u"cible.pdf"_s};
        QString target = QDir(folder).filePath(names[command]);
#ifndef Q_OS_WIN
        // Declared outside the branch that fills them, so that the small disk and the limit stay
        // in force through the command and the checks after it.
        std::unique_ptr<TinyDisk> tinyDisk;
        std::unique_ptr<FileSizeLimit> sizeLimit;
#endif
        if (where == u"read-only"_s) {
            SKIP_ON_WINDOWS("un dossier en lecture seule y reçoit encore des fichiers");
            // The old file has to be written before the folder loses its write permission.
            QVERIFY(writeOldFile(target, "ancien contenu"));
            makeReadOnly(folder);
        } else if (where == u"gone"_s) {
            // The folder disparu is never created, so here it is the parent of the target that is
            // missing.
            target = QDir(folder).filePath(u"disparu/cible.TLB"_s);
        } else if (where == u"folder"_s) {
            target = folder;
        } else {
#ifdef Q_OS_WIN
            QSKIP("Windows : ni tmpfs ni limite de taille des fichiers pour remplir un disque");
#else
            const QString small = openFolder(dir->path(), u"petit"_s);
            tinyDisk = std::make_unique<TinyDisk>(small, 64);
            target = QDir(small).filePath(u"cible.TLB"_s);
            QVERIFY(writeOldFile(target, "ancien contenu"));
            // Where the small disk cannot be mounted, a limit on file size makes the write fail
            // instead. The system then reports another error, so the expected reason follows the
            // same choice.
            if (!tinyDisk->mounted())
                sizeLimit = std::make_unique<FileSizeLimit>(65536);
            reason = tinyDisk->mounted() ? u"le disque est plein"_qs : u"dépasse la taille permise"_qs;
#endif
        }
        // Read after the preparation and before the command, so the comparison below shows what
        // the command itself did to the target.
        const QByteArray before = fileBytes(target);

        run(Command(command), target);

        expectFailureNaming(target, reason);
        QCOMPARE(fileBytes(target), before);
        QCOMPARE(editor->document().path(), oldFile);
        // The document is still attached to its old file, so the plain save must remain available.
        QVERIFY(action(editor.get(), "enregistrement")->isEnabled());
    }

    // The save puts a new file under the name: the other program keeps
    // reading the old one whole through what it holds open, the name gives
    // the new one. A save that rewrote the file in place would mix them.
    void fileHeldOpenByAnotherProgramIsReplaced()
    {
        SKIP_ON_WINDOWS("pas de sh pour tenir le fichier ouvert");
        const QString target = QDir(folder).filePath(u"ouvert.TLB"_s);
        // 16 bytes repeated 20 times make 320, while the new content is 100 bytes of line ends.
        // The reader could not get the old 320 bytes back from a file rewritten in place.
        const QByteArray old = QByteArray("ancien contenu\r\n").repeated(20);
        QVERIFY(writeOldFile(target, old));
        QProcess reader;
        // The shell receives the target as $0, opens it as descriptor 3, says so, then waits for a
        // line on its input before it reads. The file is thus opened before the save and read
        // after it.
        reader.start(u"sh"_s, {u"-c"_s, u"exec 3<\"$0\"; echo ouvert; read go; cat <&3"_s, target});
        QVERIFY(reader.waitForReadyRead(10000));
        // Waiting for this line guarantees that the file is already held open when the save
        // starts.
        QCOMPARE(reader.readLine(), QByteArray("ouvert\n"));

        run(Command::SaveAs, target);
        reader.write("\n");
        reader.closeWriteChannel();
        QVERIFY(reader.waitForFinished(10000));

        QVERIFY(dialogs->warnings().isEmpty());
        QCOMPARE(reader.readAll(), old);
        // The exercise was never filled in, so the save writes fifty empty lines, each a CR LF.
        QCOMPARE(fileBytes(target), QByteArray("\r\n").repeated(50));
        QCOMPARE(editor->document().path(), target);
    }

    void openingAFileThatCannotBeReadChangesNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("reason");
        QTest::newRow("removed after the dialog") << u"removed"_s << u"n'existe pas"_qs;
        QTest::newRow("without read permission") << u"unreadable"_s << u"l'accès est refusé"_qs;
        // A pipe without writer would hold the open forever, a device would
        // be read until memory runs out.
        QTest::newRow("named pipe") << u"fifo"_s << u"ce n'est pas un fichier ordinaire mais un tube nommé"_qs;
        QTest::newRow("device behind a link")
            << u"device"_s << u"ce n'est pas un fichier ordinaire mais un périphérique"_qs;
    }
    void openingAFileThatCannotBeReadChangesNothing()
    {
        QFETCH(QString, how);
        QFETCH(QString, reason);
        MultipleChoiceExercise e;
        // Stands for unsaved work. The file to open holds other text, so a partial load would show
        // in the comparison at the end.
        e.questions[2].question = u"en cours"_s;
        editor->setExercise(e);
        const QString path = QDir(folder).filePath(u"autre.TLB"_s);
        QVERIFY(writeBytes(path, "Q\r\n"));
        if (how == u"removed"_s) {
            QFile::remove(path);
        } else if (how == u"fifo"_s || how == u"device"_s) {
            SKIP_ON_WINDOWS("ni tube nommé ni périphérique sous un nom de fichier");
            // Neither mkfifo() nor QFile::link() replaces an existing file, so the ordinary one
            // must go first.
            QFile::remove(path);
#ifndef Q_OS_WIN
            QVERIFY(how == u"fifo"_s ? mkfifo(QFile::encodeName(path), 0666) == 0 : QFile::link(u"/dev/zero"_s, path));
#endif
        } else {
            SKIP_ON_WINDOWS("les droits d'un fichier ne s'y retirent pas par ses permissions");
            makeUnreadable(path);
        }

        dialogs->answerFileName(path);
        {
            // The block ends the ordinary user's rights before the checks begin.
            AsOrdinaryUser user;
            action(editor.get(), "ouvrir")->trigger();
        }
        expectFailureNaming(path, reason);
        QCOMPARE(editor->exercise(), e);
        QCOMPARE(editor->document().path(), oldFile);
    }
};

QTEST_MAIN(FailingDiskTest)
#include "document_failing_disk_test.moc"
