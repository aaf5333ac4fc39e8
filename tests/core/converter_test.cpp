// The converter as a teacher runs it, as an ordinary user: what it writes,
// what it refuses, and that no refusal, failure or interruption costs a file.
#include "core/document/ExerciseFileReader.h"
#include "core/exercises/ExerciseKind.h"
#include "tests/support/FailingDisk.h"
#include "tests/support/KindTable.h"
#include "tests/support/PdfReader.h"
#include "tests/support/TestFiles.h"
#include "tests/support/ZipEntries.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#ifndef Q_OS_WIN
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#endif

using namespace Qt::StringLiterals;

using test_files::fileBytes;
using test_files::writeBytes;

namespace {

// What a converter left behind once it ended. convert() fills it by position in a braced list, so
// the order of the members is part of the contract: exit code, then standard error, then standard
// output.
struct Run
{
    int exitCode;
    QString errors;
    QString output;
};

// The converter as an ordinary user (root writes anywhere and is held by
// no limit), under the shell's limits when some are given ("ulimit -n 16").
QProcess *startConverter(const QStringList &arguments, const QString &limits = {}, const QString &folder = {})
{
    // The process has no parent, so the caller owns it. The callers here put it in a unique_ptr at
    // once, whose destructor also kills a converter that is still running.
    auto *process = new QProcess;
    // An empty folder leaves the converter in the test's own working directory. Tests with
    // relative arguments must therefore pass the folder.
    process->setWorkingDirectory(folder);
#ifdef Q_OS_WIN
    // No sh and no limits; the converter runs as the test's user.
    // Read as text: its lines end in CR LF there.
    Q_UNUSED(limits);
    process->start(QStringLiteral(LEXIMA_CONVERTER), arguments, QIODevice::ReadWrite | QIODevice::Text);
#else
    // After "sh -c command", the next word becomes $0, here the converter, and the rest become $@.
    // The quotes keep names with spaces whole, and keep the empty argument of -o "". With exec the
    // converter takes over the shell's process, so processId() and the signals sent to it concern
    // the converter and not a shell around it.
    QString command = QStringLiteral("exec \"$0\" \"$@\"");
    // The shell lowers its own limits first and exec hands them on. "ulimit -n 16" gives "ulimit
    // -n 16; exec "$0" "$@"", and a $$ in the limits names the process that becomes the converter.
    if (!limits.isEmpty())
        command = limits + QStringLiteral("; ") + command;
    QStringList shell = {QStringLiteral("-c"), command, QStringLiteral(LEXIMA_CONVERTER)};
    QString program = QStringLiteral("sh");
    // Root would pass through the permissions these tests depend on. The shell's name moves into
    // the arguments, and the whole becomes "setpriv --reuid=65534 --regid=65534 --clear-groups sh
    // -c command converter ...". Clearing the groups matters too, or root's supplementary groups
    // would still open files.
    if (geteuid() == 0) {
        shell.prepend(program);
        shell = QStringList{u"--reuid=65534"_s, u"--regid=65534"_s, u"--clear-groups"_s} + shell;
        program = QStringLiteral("setpriv");
    }
    // This returns before the converter has run. The caller has to wait for it to start or finish
    // before reading its state or output.
    process->start(program, shell + arguments);
#endif
    return process;
}

// Runs the converter to its end and collects what it said, waiting up to 60 seconds. Tests that
// must act while the converter runs use startConverter() themselves.
Run convert(const QStringList &arguments, const QString &limits = {}, const QString &folder = {})
{
    std::unique_ptr<QProcess> process(startConverter(arguments, limits, folder));
    process->waitForFinished(60000);
    // Into a pipe the converter writes UTF-8 (the tests' locale is UTF-8).
    return {process->exitCode(), QString::fromUtf8(process->readAllStandardError()),
            QString::fromUtf8(process->readAllStandardOutput())};
}

// The page is made in the test's process by the library's own functions, so a comparison shows
// that the converter writes what the library builds, not that the content is right. It depends on
// the lines and the kind alone: the page of a fixture is also the page of its copies under another
// name.
QByteArray expectedPage(const QString &exercise)
{
    // The kind comes from the path, so a copy must keep the extension of its kind. A path of no
    // kind gives an empty array instead of a page.
    const ExerciseKind *kind = exerciseKindForPath(exercise);
    return kind ? page::toBytes(kind->pageFromLines(ExerciseFileReader::linesOf(fileBytes(exercise)))) : QByteArray();
}

// The page for every screen.
QByteArray expectedAdaptivePage(const QString &exercise, const adaptive_frame::Settings &settings = {})
{
    const ExerciseKind *kind = exerciseKindForPath(exercise);
    return page::toBytes(kind->adaptivePageFromLines(ExerciseFileReader::linesOf(fileBytes(exercise)), settings));
}

// The student page inside a platform package, empty if there is none.
QByteArray pageInPackage(const QString &zip)
{
    // The page has the same name inside each package, whatever the exercise is called. A package
    // without it gives an empty array, which then fails the comparison with the expected page.
    for (const zip_entries::Entry &entry : zip_entries::read(zip)) {
        if (entry.first == QLatin1String("exercice.html"))
            return entry.second;
    }
    return {};
}

// Everything in the folder, hidden files (temporary files) included.
QStringList everythingIn(const QString &folder)
{
    // QDir::System is needed for pipes, sockets, devices and dangling links, which a plain listing
    // omits. The result is sorted by name, and the lists the tests compare it with must be in that
    // same order.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

#ifndef Q_OS_WIN
// Makes a socket's node in the file system: bind() creates it, and it outlives the descriptor.
// False if the socket can't be made or bound, or if the path is too long for the address.
bool makeSocket(const QString &path)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    // Zeroed, so that the name copied in below is followed by the zero that ends it. That is also
    // why a name exactly as long as sun_path is turned down.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (fd < 0 || size_t(name.size()) >= sizeof address.sun_path)
        return false;
    memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const bool bound = bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    close(fd); // the node stays
    return bound;
}
#endif

// A file of `size` bytes that takes no room on the disk, starting with
// `start`: reading it whole would need more memory than the converter takes.
bool makeSparseFile(const QString &path, const QByteArray &start, qint64 size)
{
    // The start is written first, then resize() moves the end of the file without writing. What
    // lies between is a hole that reads as zeros.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(start) == start.size() && file.resize(size);
}

// These constants are initialised from top to bottom, so kFixtures has to stay above kFixture,
// which is built from it.
const QString kFixtures = QStringLiteral(LEXIMA_FIXTURES);
const QString kFixture = kFixtures + QStringLiteral("/multiple_choice/capitales.TLB");
// The order matters to the tests, which pick fixtures by index and copy them under fixed names: 0
// as .TLB, 1 as .TLA, 2 as .TLC and 3 as .TLD. Reordering the table would give files whose
// extension belongs to another kind.
const QStringList kKindFixtures = kind_table::fixtures();

// Fills folder with count exercises, "e<n>", copies of the fixtures of
// every kind in turn; false if a copy failed.
bool fillWithExercises(const QString &folder, int count)
{
    // The fixture is n modulo the number of kinds, and tests repeat that sum to know which page
    // e<n> must have. The number in the name also keeps the pages apart: two kinds called e1 would
    // both want e1.HTML.
    for (int n = 0; n < count; ++n) {
        const QString &fixture = kKindFixtures[n % kKindFixtures.size()];
        if (!QFile::copy(fixture, QDir(folder).filePath(QStringLiteral("e%1.").arg(n) + QFileInfo(fixture).suffix())))
            return false;
    }
    return true;
}

} // namespace

class ConverterTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> tmp;
    // Set by init(), and moved to a second folder halfway through refusesWithoutHarm(). at(),
    // everythingIn(dir) and snapshot() follow it from then on.
    QString dir; // where an ordinary user may write

    // The path of a name in the current folder. An absolute name comes back as it is, as
    // QDir::filePath() does.
    QString at(const QString &name) const { return QDir(dir).filePath(name); }

    // What the folder holds: each name with its bytes, or what it is.
    QMap<QString, QByteArray> snapshot() const
    {
        // The map is keyed by name, so comparing two snapshots shows a file added, removed or
        // changed, temporary files included. A subfolder is noted as such, without looking inside.
        QMap<QString, QByteArray> entries;
        for (const QString &name : everythingIn(dir)) {
            const QFileInfo info(at(name));
            // Links come first because isFile() and isDir() follow them: a link to the exercise
            // would otherwise be recorded as a file with its bytes. Only regular files under
            // 1,000,000 bytes are read, since opening a pipe could block and the sparse file is 3
            // GB. Those count as "other".
            if (info.isSymLink())
                entries[name] = "-> " + QFile::encodeName(info.symLinkTarget());
            else if (info.isFile() && info.size() < 1000000)
                entries[name] = fileBytes(at(name));
            else
                entries[name] = info.isDir() ? "folder" : "other";
        }
        return entries;
    }

#ifndef Q_OS_WIN // named pipes, sockets, links
    // Makes the scene in the folder and runs the converter; nothing that was
    // there changes.
    void refusalLeavesEverything(const QString &scene, const QStringList &arguments, QString message)
    {
        // Every scene starts with this exercise, even the empty one. The scene adds at most one
        // thing, written "what name" with a link target, size or source after it. For example
        // "symlink x.HTML a.TLB" makes x.HTML point to a.TLB. Names can't hold spaces, which
        // separate the words.
        QVERIFY(QFile::copy(kFixture, at(u"a.TLB"_s)));
        const QStringList words = scene.split(u' ', Qt::SkipEmptyParts);
        if (!words.isEmpty()) {
            const QString what = words[0];
            const QString name = at(words[1]);
            // On Unix QFile::link() makes a symbolic link, hence the system's link() for the hard
            // one. A target starting with a slash, such as /dev/null, is used as it stands;
            // another is placed in the folder, whether or not it exists.
            if (what == u"symlink"_s)
                QVERIFY(QFile::link(words[2].startsWith(u'/') ? words[2] : at(words[2]), name));
            else if (what == u"hardlink"_s)
                QVERIFY(link(QFile::encodeName(at(words[2])), QFile::encodeName(name)) == 0);
            else if (what == u"folder"_s)
                QVERIFY(QDir(dir).mkdir(words[1]));
            else if (what == u"fifo"_s)
                QVERIFY(mkfifo(QFile::encodeName(name), 0666) == 0);
            else if (what == u"socket"_s)
                QVERIFY(makeSocket(name));
            else if (what == u"device"_s && geteuid() != 0)
                QSKIP("only root makes a device node");
            else if (what == u"device"_s)
                QVERIFY(mknod(QFile::encodeName(name), S_IFCHR | 0666, makedev(1, 3)) == 0);
            else if (what == u"sparse"_s)
                QVERIFY(makeSparseFile(name, "\r\n", words[2].toLongLong()));
            else if (what == u"copy"_s)
                QVERIFY(QFile::copy(kFixture, name));
        }
        // Taken after the scene is set and before the converter runs, so that any later difference
        // is the converter's doing.
        const QMap<QString, QByteArray> before = snapshot();

        QStringList args;
        // Options stay as they are and the other words become paths in the folder: "-f -o x.HTML
        // a.TLB" keeps -f and -o and turns both names into full paths.
        for (const QString &argument : arguments)
            args += argument.startsWith(u'-') ? argument : at(argument);
        const Run run = convert(args);

        // Both codes count as a refusal, because the scenes mix command lines that are wrong in
        // themselves (2) with files that can't be read or written (1).
        QVERIFY2(run.exitCode == 1 || run.exitCode == 2, qPrintable(run.errors));
        // The messages name full paths, which are known only now that the folder exists, so %1
        // stands for the folder in the table. The message is this function's own copy, and the
        // caller's keeps its %1 for the next pass.
        QVERIFY2(run.errors.contains(message.replace(u"%1"_s, dir)), qPrintable(run.errors));
        QMap<QString, QByteArray> after = snapshot();
        // In this scene a.TLB and a.TLA both want a.HTML, and the first one is converted. Its page
        // is checked and taken out of the snapshot, so the final comparison still covers all the
        // rest.
        if (scene == u"copy a.TLA"_s) { // the first exercise has its page
            const bool package = arguments.contains(u"--scorm"_s);
            const QByteArray made = after.take(package ? u"a.zip"_s : u"a.HTML"_s);
            // For a package the bytes taken from the snapshot are those of the zip, so the page is
            // read from the file instead.
            QCOMPARE(package ? pageInPackage(at(u"a.zip"_s)) : made, expectedPage(at(u"a.TLB"_s)));
        }
        QCOMPARE(after, before);
    }
#endif

private slots:
    // Qt Test calls this before each row of a table as well as before each plain test, so rows
    // never see each other's files.
    void init()
    {
        tmp = std::make_unique<QTemporaryDir>();
        // The converter may run as user 65534 while the temporary folder belongs to the test's
        // user, so the work is done in a folder opened inside it.
        dir = failing_disk::openFolder(tmp->path(), QStringLiteral("classe"));
    }
    void cleanup()
    {
        // This runs after a failed test too. Destroying the QTemporaryDir removes the folder with
        // its content.
        tmp.reset();
    }

    void helpIsFrenchAndSaysWhatItDoes()
    {
        const Run run = convert({u"--help"_s});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.output.contains(u"Convertit chaque fichier d'exercice"_qs));
        for (const ExerciseKind &kind : exerciseKinds())
            QVERIFY(run.output.contains(QLatin1Char('.') + kind.extension));
        for (const char *said : {"-r, --recursive",
                                 "-j, --jobs N",
                                 "dossier",
                                 "lui-même",
                                 "périphérique",
                                 "tube nommé",
                                 "ce vers quoi il mène n'est jamais écrit",
                                 "-o \"\"",
                                 "la même page",
                                 "--scorm",
                                 "commence par un point",
                                 "nommée comme un fichier d'exercice",
                                 "au plus",
                                 "--pdf",
                                 "--no-key",
                                 "corrigé",
                                 "--adaptive",
                                 "tous les écrans",
                                 "--accept-accents",
                                 "--accept-case",
                                 "--lang CODE"})
            QVERIFY2(run.output.contains(QString::fromUtf8(said)), said);
    }

    // The whole output is compared, line end included: the version must stand alone on one line.
    void versionIsTheProjectVersion()
    {
        const Run run = convert({u"--version"_s});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.output, QStringLiteral("tavrona-lexima-convert " LEXIMA_VERSION "\n"));
    }

    void commandLineErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown option") << QStringList{u"-x"_s, u"a.TLB"_s} << u"Option inconnue : -x"_s;
        QTest::newRow("-o without a name") << QStringList{u"a.TLB"_s, u"-o"_s} << u"L'option -o attend"_s;
        QTest::newRow("-o with an empty name") << QStringList{u"-o"_s, u""_s, u"a.TLB"_s} << u"pas un nom vide"_s;
        QTest::newRow("-o with two inputs")
            << QStringList{u"-o"_s, u"x.HTML"_s, u"a.TLB"_s, u"b.TLB"_s} << u"un seul fichier"_s;
        QTest::newRow("-j 0") << QStringList{u"-j"_s, u"0"_s, u"a.TLB"_s} << u"L'option -j attend"_s;
        QTest::newRow("no input") << QStringList{} << u"Usage :"_s;
        QTest::newRow("-o names an exercise")
            << QStringList{u"-f"_s, u"-o"_s, u"b.tld"_s, u"a.TLB"_s} << u"celui d'un fichier d'exercice"_s;
        QTest::newRow("file named like options")
            << QStringList{u"-f.TLB"_s} << u"Option inconnue : -f.TLB. Pour convertir"_s;
        QTest::newRow("--no-key without --pdf") << QStringList{u"--no-key"_s, u"a.TLB"_s} << u"qu'avec --pdf"_s;
        QTest::newRow("--pdf and --scorm")
            << QStringList{u"--pdf"_s, u"--scorm"_s, u"a.TLB"_s} << u"ne se combinent pas"_s;
        QTest::newRow("--title without --pdf") << QStringList{u"--title"_s, u"T"_s, u"a.TLB"_s} << u"qu'avec --pdf"_s;
        QTest::newRow("--instruction without its text")
            << QStringList{u"--pdf"_s, u"a.TLB"_s, u"--instruction"_s} << u"attend la consigne"_s;
        // The adaptive page's settings: nowhere else, and a language only
        // as a tag, never anything that could leave its attribute.
        for (const QString &option : {u"--accept-accents"_s, u"--accept-case"_s}) {
            QTest::addRow("%s alone", qPrintable(option)) << QStringList{option, u"a.TLB"_s} << u"qu'avec --adaptive"_s;
            QTest::addRow("%s with --gift", qPrintable(option))
                << QStringList{u"--adaptive"_s, u"--gift"_s, option, u"a.TLB"_s} << u"qu'avec --adaptive"_s;
        }
        QTest::newRow("--lang with --pdf")
            << QStringList{u"--pdf"_s, u"--lang"_s, u"en"_s, u"a.TLB"_s} << u"qu'avec --adaptive"_s;
        QTest::newRow("--lang with --scorm alone")
            << QStringList{u"--scorm"_s, u"--lang"_s, u"en"_s, u"a.TLB"_s} << u"qu'avec --adaptive"_s;
        QTest::newRow("--lang without its code") << QStringList{u"a.TLB"_s, u"--lang"_s} << u"attend le code"_s;
        for (const char *code : {"", "e", "english", "en_GB", "en-", "-en", "fr\"><script>", "de CH", "en-GB-x", "1a"})
            QTest::addRow("--lang \"%s\"", code)
                << QStringList{u"--adaptive"_s, u"--lang"_s, QString::fromUtf8(code), u"a.TLB"_s}
                << u"L'option --lang attend un code de langue"_s;
        // The drawing's application is given none of the command line.
        QTest::newRow("Qt's -qwindowtitle with --pdf")
            << QStringList{u"--pdf"_s, u"-qwindowtitle"_s, u"a.TLB"_s, u"b.TLB"_s}
            << u"Option inconnue : -qwindowtitle"_s;
        QTest::newRow("Qt's -reverse with --pdf")
            << QStringList{u"--pdf"_s, u"-reverse"_s, u"a.TLB"_s} << u"Option inconnue : -reverse"_s;
        QTest::newRow("Qt's -platformpluginpath with --pdf")
            << QStringList{u"--pdf"_s, u"-platformpluginpath"_s, u"/tmp"_s, u"a.TLB"_s}
            << u"Option inconnue : -platformpluginpath"_s;
    }
    void commandLineErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QVERIFY(QFile::copy(kFixture, at(u"a.TLB"_s)));
        for (QString &argument : arguments) {
            if (argument.endsWith(u".TLB"_s) && !argument.startsWith(u'-'))
                argument = at(argument);
        }
        const Run run = convert(arguments);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.errors.contains(message), qPrintable(run.errors));
        QCOMPARE(everythingIn(dir), QStringList{u"a.TLB"_s});
    }

    void writesThePageBesideTheExercise()
    {
        // The lower-case extension is recognised, while the page still gets .HTML in capitals, as
        // the listing at the end shows.
        const QString input = at(u"capitales.tlb"_s); // any case
        QVERIFY(QFile::copy(kFixture, input));
        const Run run = convert({input});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.errors, QString());
        QCOMPARE(fileBytes(at(u"capitales.HTML"_s)), expectedPage(kFixture));
        QCOMPARE(everythingIn(dir), (QStringList{u"capitales.HTML"_s, u"capitales.tlb"_s}));
    }

    void writesThePackageBesideEachExercise()
    {
        const QStringList inputs = {at(u"capitales.TLB"_s), at(u"corbeau.tld"_s)};
        QVERIFY(QFile::copy(kFixture, inputs[0]));
        QVERIFY(QFile::copy(kKindFixtures[3], inputs[1]));
        const Run run = convert(QStringList{u"--scorm"_s} + inputs);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.errors, QString());
        // A package takes the exercise's base name with .zip, and no .HTML page is left beside it.
        QCOMPARE(everythingIn(dir),
                 (QStringList{u"capitales.TLB"_s, u"capitales.zip"_s, u"corbeau.tld"_s, u"corbeau.zip"_s}));
        QCOMPARE(pageInPackage(at(u"capitales.zip"_s)), expectedPage(kFixture));
        QCOMPARE(pageInPackage(at(u"corbeau.zip"_s)), expectedPage(kKindFixtures[3]));
    }

    // Every kind: from a folder two at a time, by -o (kept unless forced),
    // and in a package.
    void writesTheAdaptivePages()
    {
        QStringList exercises;
        for (const QString &fixture : kKindFixtures) {
            exercises += at(QFileInfo(fixture).fileName());
            QVERIFY(QFile::copy(fixture, exercises.last()));
        }
        const Run run = convert({u"--adaptive"_s, u"-j"_s, u"2"_s, dir});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.errors, QString());
        for (const QString &exercise : exercises) {
            // completeBaseName() drops only the last extension, as the converter does: "a.b.TLB"
            // would give "a.b.HTML". The fixtures need different base names here, or two of them
            // would claim one page.
            const QByteArray page = fileBytes(at(QFileInfo(exercise).completeBaseName() + u".HTML"_s));
            QVERIFY(page.startsWith("<!DOCTYPE html>\n<html lang=\"fr\">"));
            QCOMPARE(page, expectedAdaptivePage(exercise));
        }

        const QString page = at(u"autre.HTML"_s);
        QVERIFY(failing_disk::writeOldFile(page, "ancienne page"));
        // The same arguments are run twice: refused while the page exists, then accepted with -f
        // in front. The old bytes are checked between the two, since the second run replaces them.
        const QStringList toPage = {u"--adaptive"_s, u"-o"_s, page, exercises.first()};
        QCOMPARE(convert(toPage).exitCode, 1);
        QCOMPARE(fileBytes(page), QByteArray("ancienne page"));
        QCOMPARE(convert(QStringList{u"-f"_s} + toPage).exitCode, 0);
        QCOMPARE(fileBytes(page), expectedAdaptivePage(exercises.first()));

        QCOMPARE(convert({u"--adaptive"_s, u"--scorm"_s, exercises.first()}).exitCode, 0);
        const QString package = at(QFileInfo(exercises.first()).completeBaseName() + u".zip"_s);
        QCOMPARE(pageInPackage(package), expectedAdaptivePage(exercises.first()));
    }

    // The teacher's settings reach the page, alone and in its package, for
    // each kind; a valid tag of every shape is taken.
    void takesTheAdaptivePageSettings_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("accents");
        QTest::addColumn<bool>("capitals");
        QTest::addColumn<QString>("lang");
        QTest::newRow("accents") << QStringList{u"--accept-accents"_s} << true << false << QString();
        QTest::newRow("case, in a package")
            << QStringList{u"--scorm"_s, u"--accept-case"_s} << false << true << QString();
        QTest::newRow("both and a language")
            << QStringList{u"--accept-case"_s, u"--accept-accents"_s, u"--lang"_s, u"en"_s} << true << true << u"en"_s;
        for (const char *code : {"de-CH", "zh-Hant-TW", "es-419", "sl-rozaj", "ast"})
            QTest::addRow("--lang %s", code)
                << QStringList{u"--lang"_s, QString::fromLatin1(code)} << false << false << QString::fromLatin1(code);
    }
    void takesTheAdaptivePageSettings()
    {
        QFETCH(QStringList, options);
        QFETCH(bool, accents);
        QFETCH(bool, capitals);
        QFETCH(QString, lang);
        const adaptive_frame::Settings settings{.acceptAccents = accents, .acceptCase = capitals, .lang = lang};
        const bool package = options.contains(u"--scorm"_s);
        for (const QString &fixture : kKindFixtures) {
            const QString exercise = at(QFileInfo(fixture).fileName());
            QVERIFY(QFile::copy(fixture, exercise));
            const Run run = convert(QStringList{u"--adaptive"_s} + options + QStringList{exercise});
            QCOMPARE(run.exitCode, 0);
            const QString base = at(QFileInfo(exercise).completeBaseName());
            const QByteArray page = package ? pageInPackage(base + u".zip"_s) : fileBytes(base + u".HTML"_s);
            QCOMPARE(page, expectedAdaptivePage(exercise, settings));
            QVERIFY(page != expectedAdaptivePage(exercise));
        }
    }

    void writesTheWorksheetBesideEachExercise_data()
    {
        QTest::addColumn<bool>("withKey");
        QTest::newRow("with its key") << true;
        QTest::newRow("--no-key") << false;
    }
    void writesTheWorksheetBesideEachExercise()
    {
        SKIP_WITHOUT_POPPLER();
        QFETCH(bool, withKey);
        QStringList names;
        for (const QString &fixture : kKindFixtures) {
            names += QFileInfo(fixture).fileName();
            QVERIFY(QFile::copy(fixture, at(names.last())));
        }
        QStringList arguments = {u"--pdf"_s, u"-j"_s, u"2"_s, dir};
        if (!withKey)
            arguments.prepend(u"--no-key"_s);
        const Run run = convert(arguments);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.errors, QString());
        QStringList expected = names;
        for (const QString &name : names)
            expected += QFileInfo(name).completeBaseName() + u".pdf"_s;
        expected.sort();
        QCOMPARE(everythingIn(dir), expected);
        for (const QString &name : names) {
            const QString pdf = at(QFileInfo(name).completeBaseName() + u".pdf"_s);
            QVERIFY(pdf_reader::allPagesA4(pdf));
            const QString text = pdf_reader::text(pdf);
            QVERIFY2(text.contains(u"Nom :"_s), qPrintable(name));
            QCOMPARE(text.contains(u"Corrigé"_s), withKey);
        }
    }

    void theWorksheetTakesTheTitleAndInstructionGiven()
    {
        SKIP_WITHOUT_POPPLER();
        QVERIFY(QFile::copy(kFixture, at(u"Les capitales.TLB"_s)));
        QCOMPARE(convert({u"--pdf"_s, at(u"Les capitales.TLB"_s)}).exitCode, 0);
        const QString byDefault = pdf_reader::text(at(u"Les capitales.pdf"_s)).simplified();
        QVERIFY2(byDefault.startsWith(u"Exercice : Choix multiple Les capitales Nom :"_s), qPrintable(byDefault));
        QVERIFY(byDefault.contains(u"Pour chaque question, cochez la bonne réponse parmi les trois choix."_s));

        const Run run = convert({u"--pdf"_s, u"-f"_s, u"--title"_s, u"Contrôle : l'Europe"_s, u"--instruction"_s,
                                 u"Une seule case par question !"_s, at(u"Les capitales.TLB"_s)});
        QCOMPARE(run.exitCode, 0);
        const QString given = pdf_reader::text(at(u"Les capitales.pdf"_s)).simplified();
        QVERIFY2(given.startsWith(u"Exercice : Choix multiple Contrôle : l'Europe Nom :"_s), qPrintable(given));
        QVERIFY(given.contains(u"Une seule case par question !"_s));
        QVERIFY(!given.contains(u"cochez la bonne réponse"_s));
    }

#ifdef Q_OS_LINUX // the dynamic loader's own report
    void onlyThePdfLoadsQtGui()
    {
        QVERIFY(QFile::copy(kFixture, at(u"a.TLB"_s)));
        const auto librariesLoaded = [this](const QStringList &options) {
            QProcess process;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(u"LD_DEBUG"_s, u"libs"_s);
            process.setProcessEnvironment(environment);
            process.start(QStringLiteral(LEXIMA_CONVERTER), options + QStringList{u"-f"_s, at(u"a.TLB"_s)});
            process.waitForFinished(60000);
            return QString::fromLocal8Bit(process.readAllStandardError());
        };
        QVERIFY(!librariesLoaded({}).contains(u"libQt6Gui"_s));
        QVERIFY(librariesLoaded({u"--pdf"_s}).contains(u"libQt6Gui"_s));
        QVERIFY(QFile::exists(at(u"a.pdf"_s)));
    }

    void pdfWithoutItsModuleSaysSo()
    {
        const QString alone = at(u"convertisseur"_s);
        QVERIFY(QFile::copy(QStringLiteral(LEXIMA_CONVERTER), alone));
        QVERIFY(QFile::copy(kFixture, at(u"a.TLB"_s)));
        QProcess process;
        process.start(alone, {u"--pdf"_s, at(u"a.TLB"_s)});
        process.waitForFinished(60000);
        QCOMPARE(process.exitCode(), 1);
        const QString errors = QString::fromUtf8(process.readAllStandardError());
        QVERIFY2(errors.contains(u"Les documents PDF ne peuvent pas être écrits"_s), qPrintable(errors));
        QVERIFY(errors.contains(u"Réinstallez le programme."_s));
        QVERIFY(!QFile::exists(at(u"a.pdf"_s)));
    }

    // Cut off (a full disk during an update), the module would be mapped
    // and crash the converter on its first missing page.
    void aCutOffModuleIsSaidSo()
    {
        const QString module = QStringLiteral(LEXIMA_PDF_MODULE_FILE);
        const QString program = at(u"bin/tavrona-lexima-convert"_s);
        const QString cut = at(QDir(u"bin"_s).filePath(QStringLiteral(LEXIMA_PDF_MODULE_FROM_PROGRAMS))) + u".so"_s;
        QVERIFY(QDir().mkpath(QFileInfo(program).path()) && QDir().mkpath(QFileInfo(cut).path()));
        QVERIFY(QFile::copy(QStringLiteral(LEXIMA_CONVERTER), program));
        QFile whole(module);
        QFile part(cut);
        QVERIFY(whole.open(QIODevice::ReadOnly) && part.open(QIODevice::WriteOnly));
        QVERIFY(part.write(whole.read(whole.size() * 2 / 3)) > 0);
        part.close();
        QVERIFY(QFile::copy(kFixture, at(u"a.TLB"_s)));
        QProcess process;
        process.start(program, {u"--pdf"_s, at(u"a.TLB"_s)});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        const QString errors = QString::fromUtf8(process.readAllStandardError());
        QVERIFY2(errors.contains(u"est abîmé, il est incomplet"_s), qPrintable(errors));
        QVERIFY(errors.contains(u"Réinstallez le programme."_s));
        QVERIFY(!QFile::exists(at(u"a.pdf"_s)));
    }

    // A machine without a font would get pages of empty boxes.
    void noFontIsAFailure()
    {
        QVERIFY(QDir(dir).mkdir(u"polices"_s));
        QFile config(at(u"fonts.conf"_s));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write("<?xml version=\"1.0\"?>\n<fontconfig><dir>" + QFile::encodeName(at(u"polices"_s))
                     + "</dir><cachedir>" + QFile::encodeName(at(u"polices"_s)) + "</cachedir></fontconfig>\n");
        config.close();
        QVERIFY(QFile::copy(kFixture, at(u"a.TLB"_s)));
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"FONTCONFIG_FILE"_s, config.fileName());
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(LEXIMA_CONVERTER), {u"--pdf"_s, at(u"a.TLB"_s)});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 1);
        const QString errors = QString::fromUtf8(process.readAllStandardError());
        QVERIFY2(errors.contains(u"aucune police de caractères utilisable"_s), qPrintable(errors));
        QVERIFY(!QFile::exists(at(u"a.pdf"_s)));
    }
#endif

    void keepsAnExistingPageUnlessForced_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("name");
        QTest::newRow("page") << QStringList{} << u"page.HTML"_s;
        QTest::newRow("package") << QStringList{u"--scorm"_s} << u"paquet.zip"_s;
        QTest::newRow("worksheet") << QStringList{u"--pdf"_s} << u"fiche.pdf"_s;
    }
    void keepsAnExistingPageUnlessForced()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, name);
        const QString page = at(name);
        QVERIFY(failing_disk::writeOldFile(page, "ancienne page"));
        const Run refused = convert(options + QStringList{u"-o"_s, page, kFixture});
        QCOMPARE(refused.exitCode, 1);
        QVERIFY(refused.errors.contains(QDir::toNativeSeparators(page)));
        QVERIFY(refused.errors.contains(u"utilisez -f"_qs));
        QCOMPARE(fileBytes(page), QByteArray("ancienne page"));

        QCOMPARE(convert(options + QStringList{u"-f"_s, u"-o"_s, page, kFixture}).exitCode, 0);
        if (options.contains(u"--pdf"_s))
            QVERIFY(fileBytes(page).startsWith("%PDF-"));
        else
            QCOMPARE(options.isEmpty() ? fileBytes(page) : pageInPackage(page), expectedPage(kFixture));
    }

#ifndef Q_OS_WIN // named pipes, sockets, links, signals, sh and setpriv
    void refusesWithoutHarm_data()
    {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<QStringList>("arguments"); // names in the folder
        QTest::addColumn<QString>("message");
        QTest::newRow("page is the exercise")
            << u""_s << QStringList{u"-f"_s, u"-o"_s, u"a.TLB"_s, u"a.TLB"_s} << u"celui d'un fichier d'exercice"_s;
        QTest::newRow("page is another exercise, forced")
            << u"copy c.TLD"_s << QStringList{u"-f"_s, u"-o"_s, u"c.TLD"_s, u"a.TLB"_s}
            << u"celui d'un fichier d'exercice"_s;
        QTest::newRow("page is a symlink to the exercise")
            << u"symlink x.HTML a.TLB"_s << QStringList{u"-f"_s, u"-o"_s, u"x.HTML"_s, u"a.TLB"_s} << u"lui-même"_s;
        QTest::newRow("page is a hard link to the exercise")
            << u"hardlink x.HTML a.TLB"_s << QStringList{u"-f"_s, u"-o"_s, u"x.HTML"_s, u"a.TLB"_s} << u"lui-même"_s;
        QTest::newRow("page is a folder")
            << u"folder d"_s << QStringList{u"-o"_s, u"d"_s, u"a.TLB"_s} << u"est un dossier"_s;
        QTest::newRow("page is a folder, forced")
            << u"folder d"_s << QStringList{u"-f"_s, u"-o"_s, u"d"_s, u"a.TLB"_s} << u"est un dossier"_s;
        QTest::newRow("page is a named pipe, forced")
            << u"fifo p.HTML"_s << QStringList{u"-f"_s, u"-o"_s, u"p.HTML"_s, u"a.TLB"_s} << u"tube nommé"_s;
        QTest::newRow("page is a socket, forced")
            << u"socket s.HTML"_s << QStringList{u"-f"_s, u"-o"_s, u"s.HTML"_s, u"a.TLB"_s}
            << u"prise de communication"_s;
        QTest::newRow("page is a device, forced")
            << u"device n.HTML"_s << QStringList{u"-f"_s, u"-o"_s, u"n.HTML"_s, u"a.TLB"_s} << u"périphérique"_s;
        QTest::newRow("page is a link to a device")
            << u"symlink n.HTML /dev/null"_s << QStringList{u"-o"_s, u"n.HTML"_s, u"a.TLB"_s} << u"périphérique"_s;
        QTest::newRow("page is a dangling symlink")
            << u"symlink a.HTML nulle-part"_s << QStringList{u"a.TLB"_s} << u"existe déjà ; utilisez -f"_s;
        QTest::newRow("exercise is a named pipe") << u"fifo b.TLB"_s << QStringList{u"b.TLB"_s} << u"tube nommé"_s;
        QTest::newRow("exercise is a device")
            << u"symlink z.TLB /dev/zero"_s << QStringList{u"z.TLB"_s} << u"périphérique"_s;
        QTest::newRow("exercise is a socket")
            << u"socket s.TLB"_s << QStringList{u"s.TLB"_s} << u"prise de communication"_s;
        QTest::newRow("exercise is a folder")
            << u"folder e.TLB"_s << QStringList{u"-o"_s, u"e.HTML"_s, u"e.TLB"_s} << u"un seul fichier"_s;
        QTest::newRow("exercise too large to hold") << u"sparse g.TLA 3221225472"_s << QStringList{u"g.TLA"_s}
                                                    << u"trop grand pour être ouvert (3 221 225 472 octets)"_s;
        QTest::newRow("two exercises, one page")
            << u"copy a.TLA"_s << QStringList{u"a.TLB"_s, u"a.TLA"_s} << u"sa page %1/a.HTML est déjà celle"_s;
    }
    void refusesWithoutHarm()
    {
        QFETCH(QString, scene);
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        // A package is refused wherever its page would be, in the same
        // words, but for what they name.
        for (const bool package : {false, true}) {
            if (package) {
                dir = failing_disk::openFolder(tmp->path(), QStringLiteral("paquets"));
                scene.replace(u".HTML"_s, u".zip"_s);
                arguments.replaceInStrings(u".HTML"_s, u".zip"_s);
                arguments.prepend(u"--scorm"_s);
                message.replace(u".HTML"_s, u".zip"_s)
                    .replace(u"sa page"_s, u"son paquet"_s)
                    .replace(u"est déjà celle"_s, u"est déjà celui"_s);
            }
            refusalLeavesEverything(scene, arguments, message);
            if (QTest::currentTestFailed())
                return;
        }
    }

    void nameNotInUtf8IsSaidSo()
    {
        // QProcess would turn the byte into UTF-8: the shell makes the name.
        QProcess shell;
        // Here $0 is the converter, $1 the fixture and $2 the folder. printf turns \377 into the
        // byte 0xFF, which can't occur in UTF-8. The converter's exit code is kept in a variable
        // because rm would replace it, and the file is removed so that the folder must end up
        // empty.
        shell.start(u"sh"_s, {u"-c"_s,
                              u"name=\"$(printf '%s/\\377.TLB' \"$2\")\"; cp \"$1\" \"$name\"; \"$0\" \"$name\"; "
                              "converted=$?; rm \"$name\"; exit $converted"_s,
                              QStringLiteral(LEXIMA_CONVERTER), kFixture, dir});
        QVERIFY(shell.waitForFinished(60000));
        QCOMPARE(shell.exitCode(), 1);
        QVERIFY(QString::fromLocal8Bit(shell.readAllStandardError()).contains(u"pas du texte UTF-8"_qs));
        QCOMPARE(everythingIn(dir), QStringList());
    }
#else
    void refusesWithoutHarm()
    {
        SKIP_ON_WINDOWS("ni tubes nommés, ni sockets, ni liens symboliques, ni sh pour les préparer");
    }
    void nameNotInUtf8IsSaidSo()
    {
        SKIP_ON_WINDOWS("ses noms de fichiers sont en UTF-16, jamais des octets hors UTF-8");
    }
#endif

    // The file starts with 60 lines, more than the 50 that are used, and the rest is a hole up to
    // 4 x 2^30 = 4,294,967,296 bytes. Success here, against the refusal of the 3 GB .TLA, shows
    // that the limit is on what must be held and not on the size of the file.
    void fewLinesUsedOfAHugeFile()
    {
        // Multiple choice uses 50 lines: the rest of 4 GB is never read.
        QVERIFY(makeSparseFile(at(u"grand.TLB"_s), QByteArray("Question\r\n").repeated(60), qint64(4) << 30));
        const Run run = convert({at(u"grand.TLB"_s)});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(fileBytes(at(u"grand.HTML"_s)).contains("Question"));
    }

    void failuresNameTheFileAndWriteNothing_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("named");
        QTest::newRow("unknown extension") << u"exercice.TXT"_s << u""_s << u"exercice.TXT"_s;
        QTest::newRow("missing input") << u"absent.TLB"_s << u""_s << u"absent.TLB"_s;
        QTest::newRow("unwritable output") << u"FIXTURE"_s << u"absent/page.HTML"_s << u"absent/page.HTML"_s;
    }
    void failuresNameTheFileAndWriteNothing()
    {
        QFETCH(QString, input);
        QFETCH(QString, output);
        QFETCH(QString, named);
        // FIXTURE stands for the real exercise, which must be good for the row where the output is
        // at fault. Other names are looked for in the test's folder.
        input = input == u"FIXTURE"_s ? kFixture : at(input);
        if (input.endsWith(u".TXT"_s))
            QVERIFY(writeBytes(input, "texte"));
        QStringList args = {input};
        // An empty output means the row gives no -o, and the page would go beside the exercise.
        if (!output.isEmpty())
            args = QStringList{u"-o"_s, at(output), input};
        const Run run = convert(args);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.errors.contains(QDir::toNativeSeparators(named)), qPrintable(run.errors));
        // None of the failures may leave a page, and hidden names count too, so a temporary file
        // with .HTML in its name would also be seen.
        QVERIFY(everythingIn(dir).filter(u".HTML"_s).isEmpty());
    }

#ifndef Q_OS_WIN // named pipes, sockets, links, signals, sh and setpriv
    void failedWriteKeepsTheEarlierPage_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("reason");
        QTest::newRow("read-only folder") << u"read-only"_s << u"l'accès est refusé"_qs;
        // The converter itself ignores SIGXFSZ, so the write fails and says why.
        QTest::newRow("file size limit") << u"limit"_s << u"dépasse la taille permise"_qs;
        // Replacing it would be possible (the folder is writable), but the
        // teacher made the page read-only.
        QTest::newRow("read-only page") << u"read-only page"_s << u"l'accès est refusé"_qs;
    }
    void failedWriteKeepsTheEarlierPage()
    {
        QFETCH(QString, how);
        QFETCH(QString, reason);
        const QString page = at(u"page.HTML"_s);
        QVERIFY(failing_disk::writeOldFile(page, "ancienne page"));
        // A new file can't be made in a read-only folder, so the write fails before the page is
        // touched.
        if (how == u"read-only"_s)
            failing_disk::makeReadOnly(dir);
        if (how == u"read-only page"_s)
            failing_disk::makeReadOnly(page);
        // The limit is set in the converter's shell. POSIX counts ulimit -f in blocks of 512
        // bytes, so 4 allows 2,048 bytes, too few for the page.
        const Run run = convert({u"-f"_s, u"-o"_s, page, kFixture}, how == u"limit"_s ? u"ulimit -f 4"_s : QString());
        // The folder is opened again before the checks, because a failing check returns at once
        // and cleanup() must still be able to remove it.
        failing_disk::openFolder(tmp->path(), u"classe"_s);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.errors.contains(page) && run.errors.contains(reason), qPrintable(run.errors));
        QCOMPARE(fileBytes(page), QByteArray("ancienne page"));
        // The part already written under a temporary name must be gone as well: the old page
        // stands alone.
        QCOMPARE(everythingIn(dir), QStringList{u"page.HTML"_s});
    }
#else
    void failedWriteKeepsTheEarlierPage()
    {
        SKIP_ON_WINDOWS("ni dossier en lecture seule pour les nouveaux fichiers, ni limite de taille des fichiers");
    }
#endif

    void convertsSeveralFilesAndRefusesOutputNameForThem()
    {
        QVERIFY(QFile::copy(kFixture, at(u"un.TLB"_s)));
        QVERIFY(QFile::copy(kFixture, at(u"deux.TLB"_s)));
        QCOMPARE(convert({at(u"un.TLB"_s), at(u"deux.TLB"_s)}).exitCode, 0);
        QVERIFY(QFile::exists(at(u"un.HTML"_s)));
        QVERIFY(QFile::exists(at(u"deux.HTML"_s)));
        QVERIFY(convert({u"-o"_s, at(u"x.HTML"_s), at(u"un.TLB"_s), at(u"deux.TLB"_s)}).exitCode != 0);
    }

    void twoConvertersAtOnceNeverBothWriteThePage()
    {
        for (int round = 0; round < 10; ++round) {
            const QString page = at(QStringLiteral("page%1.HTML").arg(round));
            // The two exercises are of different kinds, so the page shows who wrote it. Both
            // converters are started before either is waited for, and ten rounds give them ten
            // chances to overlap.
            std::unique_ptr<QProcess> first(startConverter({u"-o"_s, page, kKindFixtures[1]}));
            std::unique_ptr<QProcess> second(startConverter({u"-o"_s, page, kKindFixtures[3]}));
            QVERIFY(first->waitForFinished(60000) && second->waitForFinished(60000));
            QCOMPARE(first->exitCode() + second->exitCode(), 1); // one 0, one 1
            QProcess *loser = first->exitCode() == 0 ? second.get() : first.get();
            QVERIFY(QString::fromUtf8(loser->readAllStandardError()).contains(u"existe déjà"_qs));
            // The page must be one of the two whole pages, so a mixture of both or a cut one
            // fails.
            const QByteArray written = fileBytes(page);
            QVERIFY(written == expectedPage(kKindFixtures[1]) || written == expectedPage(kKindFixtures[3]));
        }
        // Ten rounds, ten pages: the losers have left no temporary files.
        QCOMPARE(everythingIn(dir).size(), 10);
    }

#ifndef Q_OS_WIN // named pipes, sockets, links, signals, sh and setpriv
    void stoppedConverterLeavesNoTemporaryFile_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGTERM") << SIGTERM;
    }
    void stoppedConverterLeavesNoTemporaryFile()
    {
        QFETCH(int, signal);
        // A batch keeps every page beside its name until its one sync: a
        // temporary file is there to see for most of its time.
        const QString folder = failing_disk::openFolder(dir, u"lot"_s);
        // With 3000 exercises and one worker, the converter is still busy when the first temporary
        // file is seen.
        QVERIFY(fillWithExercises(folder, 3000));
        const QStringList exercises = everythingIn(folder);
        std::unique_ptr<QProcess> converter(startConverter({u"-j"_s, u"1"_s, folder}));
        QVERIFY(converter->waitForStarted());
        QElapsedTimer clock;
        clock.start();
        // Names starting with a dot are the temporary files. The folder is looked at every 200
        // microseconds, and the loop also ends if the converter does or after 30 seconds, so it
        // can't hang.
        while (QDir(folder).entryList(QDir::Files | QDir::Hidden).filter(QRegularExpression(u"^\\."_s)).isEmpty()
               && converter->state() == QProcess::Running && clock.elapsed() < 30000)
            QThread::usleep(200);
        QVERIFY2(converter->state() == QProcess::Running, "the converter ended before it could be stopped");
        ::kill(pid_t(converter->processId()), signal);
        QVERIFY(converter->waitForFinished(30000));
        // On Unix QProcess reports CrashExit for a process ended by a signal. The converter must
        // clean up and then still die of the signal, rather than exit with a code of its own.
        QCOMPARE(converter->exitStatus(), QProcess::CrashExit);
        // The folder must hold the exercises alone, so no page may have taken its name by then
        // either.
        QCOMPARE(everythingIn(folder), exercises);
    }
#else
    void stoppedConverterLeavesNoTemporaryFile()
    {
        SKIP_ON_WINDOWS("pas de signaux POSIX pour arrêter le convertisseur");
    }
#endif

    // The pages are listed in the order the test looks for them, a, b, then c in the subfolder,
    // because the lists are compared in order.
    void convertsTheExerciseFilesOfAFolder_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("pages");
        QTest::newRow("files directly inside") << QStringList{} << QStringList{u"cours/a.HTML"_s, u"cours/b.HTML"_s};
        QTest::newRow("recursive") << QStringList{u"-r"_s}
                                   << QStringList{u"cours/a.HTML"_s, u"cours/b.HTML"_s, u"cours/sous/c.HTML"_s};
    }
    void convertsTheExerciseFilesOfAFolder()
    {
        QFETCH(QStringList, options);
        QFETCH(QStringList, pages);
        const QString folder = failing_disk::openFolder(dir, u"cours"_s);
        failing_disk::openFolder(folder, u"sous"_s);
        QVERIFY(QFile::copy(kKindFixtures[0], at(u"cours/a.TLB"_s)));
        QVERIFY(QFile::copy(kKindFixtures[1], at(u"cours/b.tla"_s)));
        QVERIFY(QFile::copy(kKindFixtures[2], at(u"cours/sous/c.TLC"_s)));
        // A file that is no exercise is passed over in a folder without a message, whereas the
        // same kind of file named on the command line is an error.
        QVERIFY(writeBytes(at(u"cours/notes.txt"_s), "pas un exercice"));
        const Run run = convert(options + QStringList{folder});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.errors, QString());
        // The pages found are gathered and compared as one list. This catches a page that is
        // absent and also one from the subfolder when -r was not given.
        QStringList written;
        for (const QString &exercise : {u"cours/a.TLB"_s, u"cours/b.tla"_s, u"cours/sous/c.TLC"_s}) {
            const QString page =
                QFileInfo(exercise).path() + u"/"_s + QFileInfo(exercise).completeBaseName() + u".HTML"_s;
            if (QFile::exists(at(page))) {
                QCOMPARE(fileBytes(at(page)), expectedPage(at(exercise)));
                written += page;
            }
        }
        QCOMPARE(written, pages);
    }

#ifndef Q_OS_WIN // named pipes, sockets, links, signals, sh and setpriv
    void folderWithFailingFilesConvertsTheOthers()
    {
        const QString folder = failing_disk::openFolder(dir, u"cours"_s);
        QVERIFY(QFile::copy(kKindFixtures[0], at(u"cours/a.TLB"_s)));
        // Opening a pipe nobody writes to would block, so the converter has to recognise it and go
        // on with the others.
        QVERIFY(mkfifo(QFile::encodeName(at(u"cours/b.TLB"_s)), 0666) == 0);
        QVERIFY(QFile::copy(kKindFixtures[1], at(u"cours/c.TLA"_s)));
        QVERIFY(failing_disk::writeOldFile(at(u"cours/c.HTML"_s), "ancienne page"));
        QVERIFY(QFile::copy(kKindFixtures[3], at(u"cours/d.TLD"_s)));
        const Run run = convert({u"-j"_s, u"4"_s, folder});
        QCOMPARE(run.exitCode, 1);
        // The messages follow the order of the files.
        const qsizetype pipe = run.errors.indexOf(at(u"cours/b.TLB"_s));
        // The pipe's message must come before that of the existing page, b before c, although four
        // workers may finish in another order. Each failure takes one line, hence the two line
        // ends counted below.
        const qsizetype existing = run.errors.indexOf(at(u"cours/c.HTML"_s));
        QVERIFY2(pipe >= 0 && existing > pipe, qPrintable(run.errors));
        QCOMPARE(run.errors.count(u'\n'), 2);
        QCOMPARE(fileBytes(at(u"cours/a.HTML"_s)), expectedPage(kKindFixtures[0]));
        QCOMPARE(fileBytes(at(u"cours/c.HTML"_s)), QByteArray("ancienne page"));
        QCOMPARE(fileBytes(at(u"cours/d.HTML"_s)), expectedPage(kKindFixtures[3]));
    }
#else
    void folderWithFailingFilesConvertsTheOthers()
    {
        SKIP_ON_WINDOWS("pas de tube nommé pour faire échouer un fichier");
    }
#endif

    void parallelConversionGivesThePagesOfOneAtATime()
    {
        const QString one = failing_disk::openFolder(dir, u"un"_s);
        const QString many = failing_disk::openFolder(dir, u"plusieurs"_s);
        QVERIFY(fillWithExercises(one, 40));
        QVERIFY(fillWithExercises(many, 40));
        QCOMPARE(convert({u"-j"_s, u"1"_s, one}).exitCode, 0);
        QCOMPARE(convert({u"-j"_s, u"8"_s, many}).exitCode, 0);
        const QStringList names = everythingIn(one);
        // 40 exercises and their 40 pages. The names are compared before the bytes, so a page
        // absent on one side shows up as such.
        QCOMPARE(names.size(), 80);
        QCOMPARE(everythingIn(many), names);
        for (const QString &name : names)
            QCOMPARE(fileBytes(QDir(many).filePath(name)), fileBytes(QDir(one).filePath(name)));
    }
#ifndef Q_OS_WIN // links, sockets, limits, signals, sh and setpriv
    // Each link stands where the page of q.TLB must go and leads to something that must not
    // change. With -f the link itself is replaced.
    void linkedPageIsReplacedNeverWrittenThrough_data()
    {
        QTest::addColumn<QString>("target"); // of the link q.HTML (q.zip), from the folder
        QTest::addColumn<QStringList>("options");
        QTest::newRow("an input of the same call") << u"r.TLA"_s << QStringList{};
        QTest::newRow("a file outside the folder") << u"../dehors/notes.txt"_s << QStringList{};
        QTest::newRow("a package onto an exercise") << u"r.TLA"_s << QStringList{u"--scorm"_s};
        QTest::newRow("a device") << u"/dev/null"_s << QStringList{};
    }
    void linkedPageIsReplacedNeverWrittenThrough()
    {
        QFETCH(QString, target);
        QFETCH(QStringList, options);
        const bool package = options.contains(u"--scorm"_s);
        const QString link = at(package ? u"q.zip"_s : u"q.HTML"_s);
        QVERIFY(QFile::copy(kFixture, at(u"q.TLB"_s)));
        QVERIFY(QFile::copy(kKindFixtures[1], at(u"r.TLA"_s)));
        // The folder "dehors" lies beside the test's folder, which is where ../dehors/notes.txt
        // leads from the link.
        QVERIFY(writeBytes(failing_disk::openFolder(tmp->path(), u"dehors"_s) + u"/notes.txt"_s, "notes"));
        // A relative link target counts from the folder that holds the link, so it is resolved the
        // same way to read the file behind it. For /dev/null the bytes are empty before and after.
        const QString reached = target.startsWith(u'/') ? target : QDir(dir).absoluteFilePath(target);
        const QByteArray before = fileBytes(reached);
        QVERIFY(QFile::link(target, link));

        const Run run = convert(options + QStringList{u"-f"_s, at(u"q.TLB"_s), at(u"r.TLA"_s)});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.errors, QString());
        // The name must now be a file of its own. Writing through the link would have kept the
        // link and changed its target, which the last check looks at.
        QVERIFY(!QFileInfo(link).isSymLink());
        QCOMPARE(package ? pageInPackage(link) : fileBytes(link), expectedPage(at(u"q.TLB"_s)));
        QCOMPARE(fileBytes(reached), before);
    }

    void sameFileReachedTwiceIsConvertedOnce_data()
    {
        QTest::addColumn<QStringList>("arguments"); // from the folder
        QTest::newRow("folder twice") << QStringList{u"."_s, u"."_s};
        QTest::newRow("file and its folder") << QStringList{u"a.TLB"_s, u"."_s};
        QTest::newRow("two spellings") << QStringList{u"a.TLB"_s, u"./a.TLB"_s};
        QTest::newRow("through a linked folder") << QStringList{u"a.TLB"_s, u"lien/a.TLB"_s};
    }
    void sameFileReachedTwiceIsConvertedOnce()
    {
        QFETCH(QStringList, arguments);
        QVERIFY(QFile::copy(kFixture, at(u"a.TLB"_s)));
        // The link leads to the folder that holds it, so lien/a.TLB and a.TLB are one file under
        // two paths.
        QVERIFY(QFile::link(u"."_s, at(u"lien"_s)));
        const Run run = convert(arguments, {}, dir);
        // Silence is the proof here: without -f, a second conversion of the same file would find
        // a.HTML already there and complain.
        QCOMPARE(run.errors, QString());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(fileBytes(at(u"a.HTML"_s)), expectedPage(kFixture));
        QCOMPARE(everythingIn(dir), (QStringList{u"a.HTML"_s, u"a.TLB"_s, u"lien"_s}));
    }

    void twoExercisesOfOnePageThroughALinkedFolder()
    {
        QVERIFY(QFile::copy(kFixture, at(u"a.TLB"_s)));
        QVERIFY(QFile::copy(kKindFixtures[1], at(u"a.TLA"_s)));
        QVERIFY(QFile::link(u"."_s, at(u"lien"_s)));
        // The paths of the two pages differ as text, a.HTML and lien/a.HTML, but they are one
        // file. The converter has to see this, and its message names each path as it was reached.
        const Run run = convert({u"a.TLB"_s, u"lien/a.TLA"_s}, {}, dir);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.errors.contains(u"sa page %1/lien/a.HTML est déjà celle de %1/a.TLB"_s.arg(dir)),
                 qPrintable(run.errors));
        QCOMPARE(fileBytes(at(u"a.HTML"_s)), expectedPage(kFixture));
    }

    void folderTroublesAreSaid_data()
    {
        QTest::addColumn<QString>("trouble");
        QTest::addColumn<QString>("message");
        QTest::newRow("unreadable subfolder")
            << u"unreadable cours/ferme"_s << u"Le dossier %1/cours/ferme n'a pas pu être lu : l'accès est refusé."_s;
        QTest::newRow("unreadable folder given")
            << u"unreadable cours"_s << u"Le dossier %1/cours n'a pas pu être lu : l'accès est refusé."_s;
        QTest::newRow("name not UTF-8") << u"name"_s << u"ses octets ne sont pas du texte UTF-8"_s;
        QTest::newRow("folder name not UTF-8") << u"folder name"_s << u"Le nom du dossier"_s;
        QTest::newRow("path beyond PATH_MAX") << u"deep"_s << u"le nom est trop long"_s;
    }
    void folderTroublesAreSaid()
    {
        QFETCH(QString, trouble);
        QFETCH(QString, message);
        const QString folder = failing_disk::openFolder(dir, u"cours"_s);
        QVERIFY(QFile::copy(kFixture, at(u"cours/a.TLB"_s)));
        QVERIFY(QFile::copy(kFixture, at(u"cours/.cache.TLB"_s))); // hidden: left out without a word
        const QByteArray raw = QFile::encodeName(folder);
        // The words after the first space are the folder to close: "unreadable cours/ferme" gives
        // cours/ferme. If it isn't the folder given to the converter it is made first, with an
        // exercise inside that can't be reached.
        if (trouble.startsWith(u"unreadable"_s)) {
            const QString closed = at(trouble.section(u' ', 1));
            if (closed != folder)
                QVERIFY(QDir().mkpath(closed) && QFile::copy(kFixture, closed + u"/b.TLB"_s));
            failing_disk::makeUnreadable(closed);
        } else if (trouble == u"name"_s) {
            // The file is made with the system's own call on raw bytes, because a QString would
            // turn the byte 0xFF into UTF-8.
            const QByteArray name = raw + "/\377.TLB";
            const int fd = ::open(name.constData(), O_CREAT | O_WRONLY, 0666);
            QVERIFY(fd >= 0);
            ::close(fd);
        } else if (trouble == u"folder name"_s) {
            const QByteArray name = raw + "/\377";
            QVERIFY(::mkdir(name.constData(), 0777) == 0);
        } else {
            // 25 folders of 200 letters inside each other make a path of 25 x 201 = 5,025 bytes,
            // beyond the 4,096 that Linux accepts. No single call could name the innermost one, so
            // each is made and opened relative to the descriptor of its parent, which is then
            // closed.
            int fd = ::open(raw.constData(), O_DIRECTORY | O_RDONLY);
            const QByteArray name(200, 'd');
            for (int n = 0; n < 25 && fd >= 0; ++n) {
                QVERIFY(mkdirat(fd, name.constData(), 0777) == 0);
                const int inside = openat(fd, name.constData(), O_DIRECTORY | O_RDONLY);
                ::close(fd);
                fd = inside;
            }
            QVERIFY(fd >= 0);
            ::close(fd);
        }
        const Run run = convert({u"-r"_s, folder});
        // The folders are opened again and the deep chain removed before the checks, since a
        // failing check returns at once and would leave them for cleanup().
        failing_disk::openFolder(dir, u"cours"_s);
        QProcess::execute(u"chmod"_s, {u"-R"_s, u"u+rwx"_s, folder});
        QProcess::execute(u"rm"_s, {u"-rf"_s, folder + u"/"_s + QString(200, u'd')});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.errors.contains(message.replace(u"%1"_s, dir)), qPrintable(run.errors));
        // Trouble with a folder must not also be reported as a folder without exercises, and the
        // hidden file is passed over without a word.
        QVERIFY2(!run.errors.contains(u"aucun fichier"_s) && !run.errors.contains(u".cache"_s), qPrintable(run.errors));
        // Unless the folder given is itself closed, the trouble costs nothing else: the exercise
        // beside it still gets its page.
        if (trouble != u"unreadable cours"_s)
            QCOMPARE(fileBytes(at(u"cours/a.HTML"_s)), expectedPage(kFixture));
    }

    // The limits are shell commands put in front of the converter. The rows ask for more workers
    // than there are descriptors or threads for, and still expect all the pages without a message.
    void convertsEveryFileWithinTheMachinesLimits_data()
    {
        QTest::addColumn<QString>("limits");
        QTest::addColumn<QString>("jobs");
        QTest::newRow("few descriptors") << u"ulimit -n 16"_s << u"8"_s;
        QTest::newRow("far more workers than descriptors") << u"ulimit -n 64"_s << u"700"_s;
        // As an ordinary user, whose processes already reach the limit.
        QTest::newRow("no thread to be had") << u"prlimit --pid $$ --nproc=1:1"_s << u"4"_s;
    }
    void convertsEveryFileWithinTheMachinesLimits()
    {
        QFETCH(QString, limits);
        QFETCH(QString, jobs);
        const QString folder = failing_disk::openFolder(dir, u"lot"_s);
        QStringList pages;
        QVERIFY(fillWithExercises(folder, 200));
        const Run run = convert({u"-j"_s, jobs, folder}, limits);
        // The messages are compared before the exit code, so that a failure shows what the
        // converter said.
        QCOMPARE(run.errors, QString());
        QCOMPARE(run.exitCode, 0);
        // The same sum as in fillWithExercises() tells which fixture e<n> was copied from.
        for (int n = 0; n < 200; ++n)
            QCOMPARE(fileBytes(QDir(folder).filePath(QStringLiteral("e%1.HTML").arg(n))),
                     expectedPage(kKindFixtures[n % kKindFixtures.size()]));
        QCOMPARE(everythingIn(folder).size(), 400);
    }

    void fileTooLargeForTheMemoryIsSaidAndTheOthersConverted()
    {
#if defined(__SANITIZE_ADDRESS__) || defined(LEXIMA_SANITIZED)
        QSKIP("the address sanitizer reserves far more memory than the limit");
#endif
        // A puzzle whose text needs more memory than the converter may take:
        // it holds the text as the file's bytes, one a character.
        QFile big(at(u"grand.TLD"_s));
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.write(QByteArray("phrase\r\nmot\r\n").repeated(10) + "texte\r\n") > 0);
        // Each line is 1,002 bytes, and 200,000 of them make 200,400,000. ulimit -v counts in
        // units of 1,024 bytes, so 200000 allows 204,800,000 for the whole process: the text would
        // leave almost nothing for the program and its libraries.
        const QByteArray line = QByteArray(1000, 'a') + "\r\n";
        for (int n = 0; n < 200000; ++n)
            QVERIFY(big.write(line) == line.size());
        big.close();
        QVERIFY(QFile::copy(kFixture, at(u"a.TLB"_s)));
        // The large file comes first and there is one worker, so the converter must recover from
        // running out of memory before it can convert a.TLB.
        const Run run = convert({u"-j"_s, u"1"_s, at(u"grand.TLD"_s), at(u"a.TLB"_s)}, u"ulimit -v 200000"_s);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.errors.contains(
                     u"Le fichier %1 n'a pas pu être converti : la mémoire manque"_s.arg(at(u"grand.TLD"_s))),
                 qPrintable(run.errors));
        QCOMPARE(fileBytes(at(u"a.HTML"_s)), expectedPage(kFixture));
        QVERIFY(!QFile::exists(at(u"grand.HTML"_s)));
    }

    void killedConverterLeavesWholePagesAndALaterRunClearsUp()
    {
        const QString folder = failing_disk::openFolder(dir, u"lot"_s);
        QVERIFY(fillWithExercises(folder, 3000));
        const QStringList exercises = everythingIn(folder);
        std::unique_ptr<QProcess> converter(startConverter({u"-j"_s, u"2"_s, folder}));
        QVERIFY(converter->waitForStarted());
        // Pages take their names group by group, long before the batch ends.
        QElapsedTimer clock;
        clock.start();
        // The pattern doesn't match the temporary files, whose names are hidden and go on after
        // .HTML. The loop therefore ends at the first page that has its final name.
        while (QDir(folder).entryList({u"*.HTML"_s}, QDir::Files).isEmpty() && converter->state() == QProcess::Running
               && clock.elapsed() < 30000)
            QThread::usleep(200);
        QVERIFY2(converter->state() == QProcess::Running, "no page was published before the batch ended");
        ::kill(pid_t(converter->processId()), SIGKILL);
        QVERIFY(converter->waitForFinished(30000));
        for (const QString &page : QDir(folder).entryList({u"*.HTML"_s}, QDir::Files)) {
            // For "e17.HTML", mid(1) gives "17.HTML" and chopped(5) removes ".HTML", leaving 17. A
            // page that has its name must be whole, even though the converter was killed without a
            // chance to finish anything.
            const int n = page.mid(1).chopped(5).toInt();
            QCOMPARE(fileBytes(QDir(folder).filePath(page)), expectedPage(kKindFixtures[n % kKindFixtures.size()]));
        }

        // SIGKILL can't be caught, so temporary files may remain. The next run over the same
        // folder must remove them: the final list has exercises and pages and no hidden name.
        const Run run = convert({u"-f"_s, folder});
        QCOMPARE(run.exitCode, 0);
        QStringList expected = exercises;
        for (const QString &exercise : exercises)
            expected += QFileInfo(exercise).completeBaseName() + u".HTML"_s;
        expected.sort();
        QCOMPARE(everythingIn(folder), expected);
    }

    void laterRunRemovesOnlyTheTemporariesOfGoneWriters()
    {
        QVERIFY(QFile::copy(kFixture, at(u"a.TLB"_s)));
        // No process has an id beyond the system's largest (4 194 304).
        const QString stale = u".a.HTML.99999999-abcdefgh"_s;
        // A temporary file is named after the page, then the writer's process id and some letters.
        // This one carries the id of the test itself, which is running, so its writer must be
        // taken as still at work.
        const QString running = u".a.HTML.%1-abcdefgh"_s.arg(QCoreApplication::applicationPid());
        const QString otherPage = u".b.HTML.99999999-abcdefgh"_s;
        // This name begins like a temporary file of the page but has no process id, so it could be
        // the teacher's own and has to stay.
        const QString teachers = u".a.HTML.notes"_s;
        for (const QString &name : {stale, running, otherPage, teachers})
            QVERIFY(failing_disk::writeOldFile(at(name), "reste"));
        const Run run = convert({at(u"a.TLB"_s)});
        QCOMPARE(run.exitCode, 0);
        // Only the file of the writer that is gone has been removed. The one for b.HTML stays,
        // because this run converts a.TLB alone.
        QCOMPARE(everythingIn(dir), (QStringList{running, teachers, otherPage, u"a.HTML"_s, u"a.TLB"_s}));
    }

    void unchangedPageIsLeftAsItIs()
    {
        QVERIFY(QFile::copy(kFixture, at(u"a.TLB"_s)));
        QCOMPARE(convert({at(u"a.TLB"_s)}).exitCode, 0);
        struct stat first
        {};
        QCOMPARE(::stat(QFile::encodeName(at(u"a.HTML"_s)).constData(), &first), 0);
        QCOMPARE(convert({u"-f"_s, at(u"a.TLB"_s)}).exitCode, 0);
        struct stat again
        {};
        QCOMPARE(::stat(QFile::encodeName(at(u"a.HTML"_s)).constData(), &again), 0);
        // A page written beside its name and renamed over the old one would have another inode
        // number. The same number shows that -f leaves a page alone when its bytes would not
        // change.
        QCOMPARE(again.st_ino, first.st_ino); // not renamed over

        // One byte more and the page is a new file.
        QFile exercise(at(u"a.TLB"_s));
        QVERIFY(exercise.open(QIODevice::ReadWrite));
        // The new word is as long as the old one, so writing from the start covers the file
        // exactly and nothing has to be cut off.
        QByteArray bytes = exercise.readAll().replace("Paris", "Pariz");
        QVERIFY(exercise.seek(0) && exercise.write(bytes) == bytes.size());
        exercise.close();
        QCOMPARE(convert({u"-f"_s, at(u"a.TLB"_s)}).exitCode, 0);
        QCOMPARE(::stat(QFile::encodeName(at(u"a.HTML"_s)).constData(), &again), 0);
        // The new page is complete before it takes the name, while the old file still exists, so
        // the two can't share an inode number.
        QVERIFY(again.st_ino != first.st_ino);
        QCOMPARE(fileBytes(at(u"a.HTML"_s)), expectedPage(at(u"a.TLB"_s)));
    }

    void lineBreakInsideAnAnswerIsASpace()
    {
        // A file whose line ends are mixed: one lone LF inside the answer.
        QByteArray bytes = fileBytes(kFixture);
        // The pattern includes the line ends around the answer, so the whole line is replaced and
        // not the same word elsewhere. The lone LF must not count as a line end here, or all the
        // lines after it would move down by one.
        bytes.replace("\r\nParis\r\n", "\r\nPa\nris\r\n");
        QVERIFY(writeBytes(at(u"a.TLB"_s), bytes));
        QCOMPARE(convert({at(u"a.TLB"_s)}).exitCode, 0);
        const QByteArray page = fileBytes(at(u"a.HTML"_s));
        QVERIFY(page.contains("valider1('Pa ris')"));
        // A raw line break inside a quoted JavaScript string is a syntax error and would stop the
        // page's script.
        QVERIFY(!page.contains("Pa\n"));
    }
#endif
};

// The tests need an application object but no window, so a QCoreApplication is enough and they run
// without a display.
QTEST_GUILESS_MAIN(ConverterTest)
#include "converter_test.moc"
