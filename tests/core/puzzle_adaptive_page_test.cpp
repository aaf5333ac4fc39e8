#include "core/conversion/PageConversion.h"
#include "core/exercises/puzzle/PuzzleAdaptivePage.h"
#include "core/page/PageText.h"

#include <QTest>

using namespace Qt::StringLiterals;

class PuzzleAdaptivePageTest : public QObject
{
    Q_OBJECT
private slots:
    // The converter's page: UTF-8, the seven items the teacher filled in
    // order, each a group with its phrase, its labelled field and
    // "Effacer", the text inside the region the script turns into words,
    // the teacher's markup as script strings.
    void converterPageOfFixture()
    {
        const conversion::Result result = conversion::pageForExerciseFile(
            QStringLiteral(LEXIMA_FIXTURES "/puzzle/corbeau.TLD"), conversion::Page::Adaptive);
        QVERIFY2(result.ok(), qPrintable(result.error()));
        const QByteArray bytes = page::toBytes(result.value());
        QVERIFY(bytes.startsWith("<!DOCTYPE html>\n<html lang=\"fr\">\n<head>\n<meta charset=\"utf-8\">\n"));
        QVERIFY(bytes.contains("<h1>Exercice : Le Puzzle</h1>"));
        QVERIFY(bytes.contains(
            "<section class=\"texte epingle\" data-defile aria-labelledby=\"titre-texte\">"
            "<h2 id=\"titre-texte\">Texte</h2>\n<div class=\"mots\" id=\"mots\" data-balisage=\"0\"></div>"));
        QVERIFY(bytes.contains("var teacherMarkup = ['Ma\xc3\xaetre Corbeau, sur un arbre perch\xc3\xa9,\\r\\n"));
        QVERIFY(bytes.contains("'O\xc3\xb9 le corbeau est-il perch\xc3\xa9 ?','Que tient-il en son bec ? Un ...',"));
        QVERIFY(bytes.contains("<fieldset class=\"element\"><legend>\xc3\x89l\xc3\xa9ment 1</legend>\n"
                               "<div class=\"phrase\" id=\"phrase1\" data-balisage=\"1\"></div>\n"
                               "<label for=\"reponse1\">R\xc3\xa9ponse 1</label>\n"
                               "<div class=\"saisie\"><input type=\"text\" id=\"reponse1\" "
                               "aria-describedby=\"phrase1 verdict1\""));
        QVERIFY(bytes.contains("<button type=\"button\" class=\"effacer\">Effacer</button>"));
        QCOMPARE(bytes.count("<fieldset class=\"element\">"), 7);
        QVERIFY(bytes.contains("\xc3\x89l\xc3\xa9ment 7</legend>"));
        QVERIFY(bytes.contains("var modelAnswers = ['sur un arbre','fromage','l\\'odeur','Ma\xc3\xaetre Renard',"));
        QVERIFY(bytes.contains("'beau'];"));
    }

    // Phrases and the text are the teacher's markup, as on the classic
    // page, kept as script strings like the answers, which nothing in them
    // can end; a line break inside an answer or a phrase is a space; an
    // item left wholly empty is left out.
    void markupKeptAnswersEscaped()
    {
        PuzzleExercise e;
        e.items[0] = {u"Le <b>gras</b> &amp; le reste"_s, u"il dit \"l'eau\" \\ </script><!--"_s};
        e.items[2] = {u"Qui\ncourt ?"_s, u"le\nchat"_s};
        e.sourceText = u"<i>Ma\u00eetre</i> r&eacute;sum&eacute;"_s;
        const QString text = QString::fromUtf8(page::toBytes(puzzle_adaptive_page::build(e)));
        QVERIFY(text.contains(u"var teacherMarkup = ['\\x3Ci>Ma\u00eetre\\x3C/i> r&eacute;sum&eacute;',"
                              "'Le \\x3Cb>gras\\x3C/b> &amp; le reste','Qui court ?'];"_s));
        QVERIFY(
            text.contains(u"var modelAnswers = ['il dit \\\"l\\'eau\\\" \\\\ \\x3C/script>\\x3C!--','le chat'];"_s));
        QVERIFY(text.contains(u"id=\"phrase3\""_s));
        QVERIFY(!text.contains(u"id=\"phrase2\""_s));
        QCOMPARE(text.count(u"</script>"_s), 1);
        QVERIFY(!text.contains(u"<b>"_s));
    }
};

QTEST_APPLESS_MAIN(PuzzleAdaptivePageTest)
#include "puzzle_adaptive_page_test.moc"
