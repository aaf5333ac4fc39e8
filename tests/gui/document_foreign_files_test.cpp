// Files that are not exercises at all, opened in each editor: a picture, a
// UTF-8 text, NUL bytes, a line of 50 MB, a file of 200 MB. Any file is
// accepted and its lines are placed by position; every byte becomes its
// Windows-1252 character and a save writes it back unchanged. The window
// opens them without a crash and paints again afterwards.
#include "core/document/ExerciseFileReader.h"
#include "core/document/ExerciseFileWriter.h"
#include "core/exercises/ExerciseKind.h"
#include "core/exercises/multiple_choice/MultipleChoiceLayout.h"
#include "core/exercises/word_path/WordPathExercise.h"
#include "gui/app/EditorKinds.h"
#include "gui/editor/EditorWindow.h"
#include "gui/exercises/multiple_choice/MultipleChoiceEditor.h"
#include "tests/support/EditorHarness.h"
#include "tests/support/ScriptedDialogs.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

using namespace harness;

namespace {

// In a multi-line box a line feed alone is a line break like CR LF, and
// is written back as CR LF; grid cells and the bank keep it as it is.
QString withCrLfBreaks(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

// Where the kinds with multi-line boxes (the clues, the source text) write
// their free texts: every value from there on.
qsizetype firstTextBoxValue(const ExerciseKind &kind)
{
    return kind.textFrom > 0 ? kind.textFrom : -1;
}

// The lines a save writes after the editor has read the given lines.
QStringList savedLines(const ExerciseKind &kind, const QStringList &lines)
{
    QStringList saved = kind.layoutRoundTrip(lines);
    if (const qsizetype first = firstTextBoxValue(kind); first >= 0) {
        for (qsizetype n = first; n < saved.size(); ++n)
            saved[n] = withCrLfBreaks(saved[n]);
    }
    return saved;
}

// A picture's signature and header, then bytes of every value, CR, LF and
// NUL among them.
QByteArray pictureBytes()
{
    QByteArray bytes("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\0\0\0\x01\0\x08\x06\0\0\0", 33);
    QRandomGenerator random(2005);
    for (int n = 0; n < 64 * 1024; ++n)
        bytes += char(random.bounded(256));
    return bytes;
}

// As a Linux editor saves it: a BOM, accents in two bytes, lines ended by
// LF, which an exercise file keeps inside its lines, and a few CR LF.
QByteArray utf8Bytes()
{
    return QStringLiteral("\uFEFFÉté à la plage\nDeuxième ligne\r\nLes élèves\r\n« Fête » – l’été\n").toUtf8();
}

QByteArray longLine()
{
    QByteArray line;
    line.reserve(50 * 1024 * 1024);
    while (line.size() < 50 * 1024 * 1024)
        line += "un mot de plus, ";
    return line;
}

// Enough short lines to fill every positioned field, so the long line goes
// where a kind keeps its free lines: dropped by the multiple choice, a word
// of the bank. A text box (clues, source text) is left out: laying out one
// paragraph of 50 MB takes the toolkit's text box alone half a minute.
QByteArray longLineAfterFields()
{
    QByteArray bytes;
    for (int n = 0; n < 120; ++n)
        bytes += "ligne " + QByteArray::number(n) + "\r\n";
    return bytes + longLine();
}

} // namespace

class ForeignFilesTest : public DialogsTest
{
    Q_OBJECT

    QTemporaryDir dir;

    // The editor the chooser opens for the file's kind.
    std::unique_ptr<EditorWindow> openedIn(const QString &path)
    {
        std::unique_ptr<EditorWindow> editor(editorKindForPath(path)->create());
        editor->setAttribute(Qt::WA_DeleteOnClose, false);
        editor->show();
        if (!QTest::qWaitForWindowExposed(editor.get()))
            return {};
        dialogs->answerFileName(path);
        editor->document().open();
        return editor;
    }

    // What a save writes now, through the editor's own controls.
    QByteArray savedBytes(EditorWindow *editor, const QString &name)
    {
        const QString saved = dir.filePath(name);
        dialogs->answerFileName(saved);
        if (QFile::exists(saved))
            dialogs->answerYes();
        editor->document().saveAs();
        return fileBytes(saved);
    }

    static bool repaints(QWidget *window)
    {
        QCoreApplication::processEvents();
        const QImage image = window->grab().toImage();
        return !image.isNull() && image.size() == window->size() * window->devicePixelRatio();
    }

private slots:
    void init() { startDialogs(); }
    void cleanup() { checkDialogs(); }

    void opensAndSavesBackByPosition_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("bytes");
        struct File
        {
            const char *name;
            QByteArray bytes;
            bool intoTextBoxes; // the clues, the source text
        };
        const QList<File> files = {
            {"picture", pictureBytes(), true},
            {"UTF-8 with BOM", utf8Bytes(), true},
            {"NUL bytes", QByteArray(64 * 1024, '\0'), true},
            {"one 50 MB line", longLine(), true},
            {"a 50 MB line after the fields", longLineAfterFields(), false},
        };
        for (int kind = 0; kind < exerciseKinds().size(); ++kind) {
            const ExerciseKind &k = exerciseKinds()[kind];
            const bool hasTextBoxes = firstTextBoxValue(k) >= 0;
            for (const File &file : files) {
                if (file.intoTextBoxes || !hasTextBoxes)
                    QTest::addRow("%s, %s", qPrintable(k.extension), file.name) << kind << file.bytes;
            }
        }
    }
    void opensAndSavesBackByPosition()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, bytes);
        const ExerciseKind &format = exerciseKinds()[kind];
        const QString path = dir.filePath(u"etranger."_s + format.extension);
        QVERIFY(writeBytes(path, bytes));

        const std::unique_ptr<EditorWindow> editor = openedIn(path);
        QVERIFY(editor);
        QCOMPARE(dialogs->warnings(), QStringList());
        QCOMPARE(editor->document().path(), path);
        QVERIFY(editor->document().saveEnabled());
        QVERIFY(repaints(editor.get()));

        const QStringList lines = ExerciseFileReader::linesOf(bytes);
        QCOMPARE(savedBytes(editor.get(), u"enregistre."_s + format.extension),
                 ExerciseFileWriter::toBytes(savedLines(format, lines)));
        QVERIFY(repaints(editor.get()));
    }

    // What the README says of a UTF-8 file: its bytes are characters.
    void utf8TextShowsItsBytesAsWindows1252Characters()
    {
        const QString path = dir.filePath(u"utf8.TLB"_s);
        QVERIFY(writeBytes(path, "\xEF\xBB\xBF\xC3\x89t\xC3\xA9\r\n\xC3\xA0 la plage\r\n"));
        const std::unique_ptr<EditorWindow> editor = openedIn(path);
        QVERIFY(editor);
        const auto *grid = child<QTableWidget>(editor.get(), "grille01");
        QCOMPARE(grid->item(1, 1)->text(), u"ï»¿Ã‰tÃ©"_qs);
        QCOMPARE(grid->item(1, 2)->text(), u"Ã\u00A0 la plage"_qs);
    }

    // A file far larger than any exercise: the first 50 lines are the
    // questions, the rest is read and left aside.
    void fileOf200MegabytesOpensInTheMultipleChoiceEditor()
    {
        const QString path = dir.filePath(u"enorme.TLB"_s);
        const qsizetype lineSize = 1024 * 1024;
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            for (int n = 0; n < 200; ++n) {
                const QByteArray line = QByteArray(lineSize - 2, char('a' + n % 26)) + "\r\n";
                QCOMPARE(file.write(line), line.size());
            }
        }
        const std::unique_ptr<EditorWindow> editor = openedIn(path);
        QVERIFY(editor);
        QCOMPARE(dialogs->warnings(), QStringList());
        QCOMPARE(editor->document().path(), path);
        QVERIFY(repaints(editor.get()));
        const auto *mc = static_cast<MultipleChoiceEditor *>(editor.get());
        QCOMPARE(mc->exercise().questions[9].choices[2], QString(lineSize - 2, QLatin1Char('a' + 49 % 26)));
        QFile original(path);
        QVERIFY(original.open(QIODevice::ReadOnly));
        QCOMPARE(savedBytes(editor.get(), u"questions.TLB"_s),
                 original.read(multiple_choice_layout::kLineCount * lineSize));
    }
};

QTEST_MAIN(ForeignFilesTest)
#include "document_foreign_files_test.moc"
