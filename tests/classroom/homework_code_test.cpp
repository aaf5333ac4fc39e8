// Homework codes as students copy them into a message: the right one is
// read back, a slip or another exercise's is refused.
#include "classroom/ClassSession.h"
#include "classroom/HomeworkCode.h"
#include "classroom/SessionExercises.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace classroom;

// Checks homework codes at two levels. The table of codes gives readHomeworkCode() one code at a
// time against the exercise abcdef and expects valid, mistyped or another exercise's. The last
// test pastes several lines into a ClassSession, which must add the good one, explain each refusal
// by line number and show the student in its results table. Altered codes are written out by hand,
// the others come from homeworkCode().
class HomeworkCodeTest : public QObject
{
    Q_OBJECT

private slots:
    void codes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("check");
        // As the multiple-choice page writes it (tests/browser/homework.test.mjs):
        // 80 points, questions 3 and 7 wrong at the first try.
        const QString page = u"Léa Dupont-Martin-abcdef-cs-jjfjjjfjjj-janc"_s;
        // The pseudonym holds a hyphen itself, so only the last four parts are fields: the
        // exercise, the score, one letter per item and the checksum.
        QTest::newRow("the page's code") << page << int(CodeCheck::Valid);
        QTest::newRow("copied with spaces around") << u"  "_s + page + u" \r"_s << int(CodeCheck::Valid);
        QTest::newRow("its letters in capitals")
            << u"Léa Dupont-Martin-ABCDEF-CS-JJFJJJFJJJ-JANC"_s << int(CodeCheck::Valid);
        // The checksum covers the exercise too, so a slip there reads as mistyped. Only a code
        // that is consistent in itself, like the next row's, is said to belong to another
        // exercise.
        QTest::newRow("the exercise changed by a letter")
            << u"Léa Dupont-Martin-abcdeg-cs-jjfjjjfjjj-janc"_s << int(CodeCheck::Mistyped);
        QTest::newRow("another exercise's")
            << homeworkCode({u"Léa"_s, u"zzzzzz"_s, 80, {{1, true}}}) << int(CodeCheck::OtherExercise);
        QTest::newRow("an outcome changed")
            << u"Léa Dupont-Martin-abcdef-cs-jjjjjjfjjj-janc"_s << int(CodeCheck::Mistyped);
        QTest::newRow("the score changed")
            << u"Léa Dupont-Martin-abcdef-dd-jjfjjjfjjj-janc"_s << int(CodeCheck::Mistyped);
        QTest::newRow("the pseudonym changed")
            << u"Lea Dupont-Martin-abcdef-cs-jjfjjjfjjj-janc"_s << int(CodeCheck::Mistyped);
        QTest::newRow("the checksum changed")
            << u"Léa Dupont-Martin-abcdef-cs-jjfjjjfjjj-janb"_s << int(CodeCheck::Mistyped);
        QTest::newRow("truncated") << u"Léa Dupont-Martin-abcdef-cs-jjfjjjfjjj-jan"_s << int(CodeCheck::Mistyped);
        QTest::newRow("cut before its checksum")
            << u"Léa Dupont-Martin-abcdef-cs-jjfjjjfjjj"_s << int(CodeCheck::Mistyped);
        // Here and in the next row homeworkCode() is given values that no page should send, an
        // empty name and 101 points, and the reader must refuse them.
        QTest::newRow("no pseudonym") << homeworkCode({QString(), u"abcdef"_s, 80, {}}) << int(CodeCheck::Mistyped);
        QTest::newRow("a score above 100")
            << homeworkCode({u"Léa"_s, u"abcdef"_s, 101, {}}) << int(CodeCheck::Mistyped);
        QTest::newRow("empty") << QString() << int(CodeCheck::Mistyped);
    }

    void codes()
    {
        QFETCH(QString, code);
        QFETCH(int, check);
        HomeworkResult result;
        QCOMPARE(int(readHomeworkCode(code, u"abcdef"_s, result)), check);
        // The valid rows are all the same code in other dress, so one set of expected values
        // serves them all.
        if (check != int(CodeCheck::Valid))
            return;
        QCOMPARE(result.pseudonym, u"Léa Dupont-Martin"_s);
        QCOMPARE(result.score, 80);
        QCOMPARE(result.items.size(), 10);
        // j stands for right and f for wrong: jjfjjjfjjj is false at the third and seventh places.
        QCOMPARE(result.items.values(), QList<bool>({true, true, false, true, true, true, false, true, true, true}));
    }

    void theSessionAddsTheCodesOfItsExercises()
    {
        const FileResult<SessionExercise> exercise =
            sessionExerciseFromFile(QStringLiteral(LEXIMA_FIXTURES "/multiple_choice/capitales.TLB"));
        QVERIFY(exercise.ok());
        const QString identity = pageIdentity(exercise.value().page);
        QCOMPARE(identity.size(), 6);
        ClassSession session({exercise.value()});
        const QString zoe = homeworkCode({u"Zoé"_s, identity, 50, {{1, true}, {2, false}, {4, true}}});
        const QString other = homeworkCode({u"Noé"_s, u"zzzzzz"_s, 50, {}});
        QString slip = zoe;
        // The code ends with a hyphen and four checksum characters, so the sixth from the end is
        // the last item's letter. Swapping j and f keeps it a possible letter, and only the
        // checksum can tell.
        slip[slip.size() - 6] = slip[slip.size() - 6] == u'j' ? u'f' : u'j';
        const QStringList refusals =
            session.addHomeworkCodes(zoe + u"\n\n"_s + other + u"\r\n"_s + slip + u"\n"_s + zoe);
        QCOMPARE(refusals, QStringList({u"Ligne 3 : ce code est celui d'un autre exercice."_s,
                                        u"Ligne 4 : ce code est mal recopié (une lettre changée, oubliée ou en trop) "
                                        u": demandez-le à nouveau à l'élève."_s,
                                        u"Ligne 5 : ce code est déjà dans le tableau."_s}));
        const ResultsTable table = session.table();
        QCOMPARE(table.students.size(), 1);
        QCOMPARE(table.exercises[0].items, QList<int>({1, 2, 4}));
        // Two of three right would make 67: the 50 is the score written in the code. A code
        // carries no time, hence 0:00.
        QCOMPARE(rowCells(table, table.students[0]),
                 QStringList({u"Zoé"_s, u"juste"_s, u"faux"_s, u"juste"_s, u"50"_s, u"0:00"_s}));
    }
};

QTEST_GUILESS_MAIN(HomeworkCodeTest)
#include "homework_code_test.moc"
