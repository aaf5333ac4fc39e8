#include "core/exercises/ExerciseKind.h"
#include "tests/support/KindTable.h"
#include "tests/support/TestFiles.h"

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
