#include "core/exercises/ExerciseKind.h"
#include "tests/support/KindTable.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace Qt::StringLiterals;

// The desktop files, the manual pages and the installer's associations are
// generated from the table of kinds; the program's kinds come from its own
// list. A kind added to one and not the other, or missing from a generated
// file, fails here.
class KindsTableTest : public QObject
{
    Q_OBJECT

private slots:
    void tableNamesTheProgramsKinds()
    {
        QStringList table;
        for (const kind_table::Row &row : kind_table::rows()) {
            table += row.extension;
            const ExerciseKind *kind = exerciseKindForPath(row.fixture);
            QVERIFY2(kind && kind->extension == row.extension, qPrintable(row.fixture));
            QVERIFY2(QFileInfo(row.fixture).isFile(), qPrintable(row.fixture));
        }
        QStringList program;
        for (const ExerciseKind &kind : exerciseKinds())
            program += kind.extension;
        QCOMPARE(table, program);
    }

    // What a kind needs beyond its C++ entries, which the build makes from
    // the same table: its picture for the chooser, the score reader of its
    // page on a platform, the student the browser tests of every kind send
    // to its pages, and what the per-kind tests expect of it (its
    // worksheet, its question-bank decision).
    void everyKindHasItsPieces()
    {
        const QDir source(QStringLiteral(LEXIMA_FIXTURES "/../.."));
        for (const ExerciseKind &kind : exerciseKinds()) {
            const QString folder = kind.folder;
            const auto has = [&](const QString &path) {
                QVERIFY2(QFileInfo(source.filePath(path)).isFile(), qPrintable(kind.folder + u": no "_s + path));
            };
            has(u"resources/pictures/kind_"_s + folder + u".svg"_s);
            has(u"tests/fixtures/"_s + folder + u"/student.mjs"_s);
            QVERIFY2(!QDir(source.filePath(u"src/core/exercises/"_s + folder))
                          .entryList({u"*ScoreReader.js"_s}, QDir::Files)
                          .isEmpty(),
                     qPrintable(folder + u": no score reader"_s));
            const kind_table::Row &row = kind_table::rowOf(kind.extension);
            QVERIFY(!kind_table::expectedTexts(row, "worksheetSheet").isEmpty());
            QVERIFY(!kind_table::expectedTexts(row, "worksheetKey").isEmpty());
            QVERIFY2(kind_table::expected(row, "questionBank").toBool() == (kind.questionBank != nullptr),
                     qPrintable(folder + u": the question-bank export is not the one expected"_s));
        }
    }

    void everyGeneratedFileNamesEveryKind_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("mention"); // {extension} the extension, {type} the MIME type
        QTest::newRow("installer, install")
            << u"kinds/associations.nsh"_s << u"!insertmacro Associate {extension} \""_s;
        QTest::newRow("installer, uninstall")
            << u"kinds/dissociations.nsh"_s << u"!insertmacro Dissociate {extension}\n"_s;
#ifndef Q_OS_WIN // the desktop's files belong to the Debian package
        QTest::newRow("MIME types") << u"resources/tavrona-lexima.xml"_s << u"<mime-type type=\"{type}\">"_s;
        QTest::newRow("MIME globs") << u"resources/tavrona-lexima.xml"_s << u"<glob pattern=\"*.{extension}\"/>"_s;
        QTest::newRow("desktop entry") << u"resources/example.lexima.TavronaLexima.desktop"_s << u"{type};"_s;
        QTest::newRow("metainfo") << u"resources/example.lexima.TavronaLexima.metainfo.xml"_s
                                  << u"<mediatype>{type}</mediatype>"_s;
        QTest::newRow("editor's manual page") << u"resources/man/tavrona-lexima.1"_s << u".TP\n.B .{extension}\n"_s;
        QTest::newRow("converter's manual page")
            << u"resources/man/tavrona-lexima-convert.1"_s << u"\n.B .{extension}\n"_s;
#endif
    }

    void everyGeneratedFileNamesEveryKind()
    {
        QFETCH(QString, file);
        QFETCH(QString, mention);
        const QString text = QString::fromUtf8(test_files::fileBytes(QStringLiteral(LEXIMA_BUILD_DIR "/") + file));
        QVERIFY2(!text.isEmpty(), qPrintable(file));
        for (const kind_table::Row &row : kind_table::rows())
            QVERIFY2(text.contains(
                         QString(mention).replace(u"{extension}"_s, row.extension).replace(u"{type}"_s, row.mimeType)),
                     qPrintable(row.extension));
    }
};

QTEST_APPLESS_MAIN(KindsTableTest)
#include "kinds_table_test.moc"
