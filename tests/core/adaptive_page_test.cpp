// The bytes of the adaptive pages where bytes matter: UTF-8 however long
// the page, and each teacher text placed as markup or escaped for where it
// stands. Their behaviour is tested in the browser.
#include "core/exercises/multiple_choice/MultipleChoiceAdaptivePage.h"
#include "core/exercises/word_market/WordMarketAdaptivePage.h"
#include "core/page/PageSink.h"
#include "core/page/PageText.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Quotes, an entity, markup and the end of a script, in one text.
const QString kTricky = u"l'\"été\" &amp; </script>"_s;

QByteArray multipleChoicePage()
{
    MultipleChoiceExercise exercise;
    exercise.questions[0] = {u"Le <b>gras</b> ?"_s, kTricky, {u"<i>Paris</i>"_s, kTricky, u""_s}};
    exercise.questions[2] = {u"Prix ?"_s, u"2 €"_s, {u"2 €"_s, u"20 €"_s, u"œuvre"_s}};
    return page::toBytes(multiple_choice_adaptive_page::build(exercise));
}

QByteArray wordMarketPage()
{
    WordMarketExercise exercise;
    exercise.sentences[0] = {u"Je bois <i>de</i>"_s, kTricky, u"."_s, u"agua"_s};
    exercise.sentences[3] = {u"El"_s, u"chien"_s, u"ladra."_s, u"perro"_s};
    exercise.bank = {kTricky, u""_s, u"niño"_s};
    return page::toBytes(word_market_adaptive_page::build(exercise));
}

} // namespace

class AdaptivePageTest : public QObject
{
    Q_OBJECT

private slots:
    void sinkWritesUtf8AcrossItsParts()
    {
        // Far more than one part, and a pair of surrogates astride the end
        // of the first piece of units encoded.
        QString text = u"a"_s;
        for (int n = 0; n < 200000; ++n)
            text += u"é😀"_s;
        QByteArray bytes;
        int parts = 0;
        page::PageSink sink(
            [&](QByteArrayView part) {
                bytes += part;
                ++parts;
                return true;
            },
            page::Encoding::Utf8);
        sink << text << "\r\n" << QChar(u'€');
        QVERIFY(sink.finish());
        QVERIFY(parts > 1);
        QCOMPARE(bytes, text.toUtf8() + "\r\n\xE2\x82\xAC");
    }

    void textsStandAsMarkupOrEscaped_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("fragment");
        const QByteArray choice = multipleChoicePage();
        const QByteArray market = wordMarketPage();
        for (const auto &[name, page] : {std::pair{"multiple choice", choice}, std::pair{"word market", market}}) {
            QTest::addRow("%s: frame", name)
                << page
                << u"<!DOCTYPE html>\n<html lang=\"fr\">\n<head>\n<meta charset=\"utf-8\">\n"
                   "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"_s;
            QTest::addRow("%s: one live region", name)
                << page << u"<div id=\"annonce\" class=\"annonce\" role=\"status\"></div>"_s;
        }
        QTest::newRow("question described, its markup in the script")
            << choice
            << u"<fieldset class=\"question\" id=\"question1\" aria-describedby=\"enonce1\"><legend>Question "
               "1</legend>\n<div class=\"enonce\" id=\"enonce1\" data-balisage=\"0\"></div>"_s;
        QTest::newRow("choice's markup in the script, its value escaped")
            << choice
            << u"<input type=\"radio\" name=\"choix1\" autocomplete=\"off\" value=\"l'&quot;été&quot; &amp;amp; "
               u"</script>\"><span data-balisage=\"2\"></span>"_s;
        QTest::newRow("questions' and choices' markup as script strings")
            << choice
            << u"var teacherMarkup = ['Le \\x3Cb>gras\\x3C/b> ?','\\x3Ci>Paris\\x3C/i>',"
               "'l\\'\\\"été\\\" &amp; \\x3C/script>',"_s;
        QTest::newRow("exact answer in the script")
            << choice << u"1: 'l\\'\\\"été\\\" &amp; \\x3C/script>',\n3: '2 €',\n};"_s;
        QTest::newRow("sentence's markup in the script, field described, hint escaped")
            << market
            << u"<p class=\"texte\"><span id=\"debut1\" data-balisage=\"0\"></span> <input type=\"text\" "
               "class=\"reponse\" id=\"reponse1\" aria-label=\"Réponse 1\" aria-describedby=\"debut1 fin1 indice1\" "
               "autocomplete=\"off\" autocapitalize=\"off\" spellcheck=\"false\" "
               "value=\"l'&quot;été&quot; &amp;amp; </script>\"> <span id=\"fin1\" data-balisage=\"1\"></span>"
               "<span hidden id=\"indice1\">Indice : l'&quot;été&quot; &amp;amp; &lt;/script&gt;</span></p>"_s;
        QTest::newRow("sentences' markup as script strings")
            << market << u"var teacherMarkup = ['Je bois \\x3Ci>de\\x3C/i>','.','El','ladra.'];"_s;
        QTest::newRow("word as text, its value escaped")
            << market
            << u"<button type=\"button\" class=\"mot\" value=\"l'&quot;été&quot; &amp;amp; </script>\">"
               "l'&quot;été&quot; &amp;amp; &lt;/script&gt;</button>"_s;
        QTest::newRow("hints and answers in the script")
            << market
            << u"1: { answer: 'agua', hint: 'l\\'\\\"été\\\" &amp; \\x3C/script>' },\n"
               "4: { answer: 'perro', hint: 'chien' },\n};"_s;
    }
    void textsStandAsMarkupOrEscaped()
    {
        QFETCH(QByteArray, page);
        QFETCH(QString, fragment);
        QVERIFY2(page.contains(fragment.toUtf8()), qPrintable(fragment));
    }

    // What the teacher left empty is nothing the student can use: no group,
    // no radio button or market button without a name.
    void emptyItemsAreLeftOut()
    {
        const QByteArray choice = multipleChoicePage();
        QCOMPARE(choice.count("<fieldset"), 2);
        QVERIFY(!choice.contains("id=\"question2\""));
        QCOMPARE(choice.count("name=\"choix1\""), 2);
        const QByteArray market = wordMarketPage();
        QCOMPARE(market.count("<fieldset"), 2);
        QVERIFY(!market.contains("value=\"\"></button>"));
        QCOMPARE(market.count("class=\"mot\""), 4); // two bank words, two answers
        // Inside the script block, no teacher text ends it early, and
        // before it no teacher markup can open what it never closes.
        for (const QByteArray &page : {choice, market}) {
            QCOMPARE(page.sliced(page.lastIndexOf("<script>")).count("</script"), 1);
            const QByteArray beforeScript = page.first(page.lastIndexOf("<script>"));
            QVERIFY(!beforeScript.contains("<b>gras") && !beforeScript.contains("<i>de"));
        }
    }
};

QTEST_GUILESS_MAIN(AdaptivePageTest)
#include "adaptive_page_test.moc"
