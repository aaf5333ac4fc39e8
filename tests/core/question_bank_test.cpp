// The questions an exercise gives a learning platform's question bank, and
// the GIFT questions the multiple-choice editor takes back.
#include "core/exercises/multiple_choice/MultipleChoiceGiftImport.h"
#include "core/exercises/multiple_choice/MultipleChoiceQuestionBank.h"
#include "core/exercises/word_market/WordMarketQuestionBank.h"
#include "core/question_bank/GiftWriter.h"
#include "core/question_bank/MoodleXmlWriter.h"

#include <QTest>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;
using namespace question_bank;

namespace {

// Ten full rows with every character GIFT reserves, markup, entities and
// the code page's own letters, the right choice in each place in turn.
MultipleChoiceExercise tenTrickyRows()
{
    // Row n takes texts[n], so the list must keep ten entries, as many as the loop below reads.
    const QStringList texts = {
        u"Capitale de la <b>France</b> ?"_s,
        u"Symboles ~ = # { } : et \\ seuls"_s,
        u"&eacute;t&eacute; &amp; &lt;"_s,
        u"l'été, « l'œuvre » à 5 €"_s,
        u"::pas un titre::"_s,
        u"[html] en tête"_s,
        u"// pas un commentaire"_s,
        u"{=faux ~piège}"_s,
        u"fin\\"_s,
        u"<a href=\"x?a=1&b=2\">lien</a>"_s,
    };
    MultipleChoiceExercise exercise;
    for (int n = 0; n < 10; ++n) {
        MultipleChoiceQuestion &q = exercise.questions[n];
        q.question = texts[n];
        // arg() replaces the lowest-numbered marker, here %1, and leaves %50 as it is. Row 4 gets
        // "4 ~a", "=b4#" and "%50%c{4}:", whose start looks like a GIFT weight and must come back
        // as plain text.
        q.choices = {u"%1 ~a"_s.arg(n), u"=b%1#"_s.arg(n), u"%50%c{%1}:"_s.arg(n)};
        // The right choice moves along with n % 3: first place in rows 0, 3, 6 and 9, second in 1,
        // 4 and 7, third in 2, 5 and 8.
        q.exactAnswer = q.choices[n % 3];
    }
    return exercise;
}

// Flattens a bank into one list per question, marking the right choice with = and the others with
// ~ as GIFT does, so that expected values stay short. std::get throws if a question is of another
// kind.
QList<QStringList> choicesOf(const Bank &bank)
{
    QList<QStringList> questions;
    for (const Question &question : bank.questions) {
        QStringList choices;
        for (const Choice &choice : std::get<SingleChoiceQuestion>(question).choices)
            choices += (choice.right ? u"="_s : u"~"_s) + choice.html;
        questions += choices;
    }
    return questions;
}

} // namespace

class QuestionBankTest : public QObject
{
    Q_OBJECT
private slots:
    void giftExportImportsBackToTheSameTenRows()
    {
        const MultipleChoiceExercise exercise = tenTrickyRows();
        // Goes the whole way round: rows to bank, bank to GIFT, GIFT to rows. An escape that the
        // writer adds and the importer does not undo shows up as a changed row.
        const MultipleChoiceGiftImport import =
            importMultipleChoiceGift(toGift(multipleChoiceBank(exercise, u"quiz"_s)));
        QCOMPARE(import.imported, 10);
        QCOMPARE(import.notSingleAnswer + import.tooManyChoices + import.beyondTen, 0);
        // The rows use only characters of the code page, so the importer has nothing to remove.
        QVERIFY(!import.charactersDropped);
        for (int n = 0; n < 10; ++n)
            QCOMPARE(import.exercise.questions[n], exercise.questions[n]);
    }

    void multipleChoiceRowsBecomeQuestions_data()
    {
        QTest::addColumn<MultipleChoiceQuestion>("row");
        QTest::addColumn<QStringList>("choices"); // empty: no question
        QTest::addColumn<bool>("skipped");
        QTest::newRow("answer among the choices") << MultipleChoiceQuestion{u"Q"_s, u"b"_s, {u"a"_s, u"b"_s, u"c"_s}}
                                                  << QStringList{u"~a"_s, u"=b"_s, u"~c"_s} << false;
        // Duplicates are merged and the merged choice is still the right one, so two distinct
        // choices are left, enough for a question.
        QTest::newRow("equal choices offered once") << MultipleChoiceQuestion{u"Q"_s, u"a"_s, {u"a"_s, u"a"_s, u"c"_s}}
                                                    << QStringList{u"=a"_s, u"~c"_s} << false;
        QTest::newRow("empty choice left out") << MultipleChoiceQuestion{u"Q"_s, u"c"_s, {u"a"_s, u""_s, u"c"_s}}
                                               << QStringList{u"~a"_s, u"=c"_s} << false;
        // A filled row whose answer matches no choice gives no question and is reported as
        // skipped, unlike the empty row at the end, which is passed over without a report.
        QTest::newRow("answer none of the choices")
            << MultipleChoiceQuestion{u"Q"_s, u"x"_s, {u"a"_s, u"b"_s, u"c"_s}} << QStringList{} << true;
        QTest::newRow("case counts") << MultipleChoiceQuestion{u"Q"_s, u"Paris"_s, {u"paris"_s, u"Rome"_s, u""_s}}
                                     << QStringList{} << true;
        // The answer is among the choices, but merging the two equal ones and dropping the empty
        // one leaves a single choice, too few for a question.
        QTest::newRow("one choice only") << MultipleChoiceQuestion{u"Q"_s, u"a"_s, {u"a"_s, u"a"_s, u""_s}}
                                         << QStringList{} << true;
        QTest::newRow("empty row") << MultipleChoiceQuestion{} << QStringList{} << false;
    }
    void multipleChoiceRowsBecomeQuestions()
    {
        QFETCH(MultipleChoiceQuestion, row);
        QFETCH(QStringList, choices);
        QFETCH(bool, skipped);
        MultipleChoiceExercise exercise;
        // The row sits at index 3 between empty ones. Item numbers count from 1, so it is reported
        // as 4 and named "Question 4", and the nine empty rows must add neither questions nor
        // skipped items.
        exercise.questions[3] = row;
        const Bank bank = multipleChoiceBank(exercise, u"quiz"_s);
        QCOMPARE(choicesOf(bank), choices.isEmpty() ? QList<QStringList>{} : QList<QStringList>{choices});
        QCOMPARE(bank.skippedItems, skipped ? QList<int>{4} : QList<int>{});
        if (!choices.isEmpty())
            QCOMPARE(std::get<SingleChoiceQuestion>(bank.questions.first()).name, u"Question 4"_s);
    }

    void importTakesSingleAnswerQuestionsOfThreeChoices_data()
    {
        QTest::addColumn<QByteArray>("gift");
        QTest::addColumn<QList<int>>("counts"); // imported, not single answer, too many choices, beyond ten
        QTest::addColumn<MultipleChoiceQuestion>("first");
        const MultipleChoiceQuestion none;
        // The comment, the category line, the title and the feedback after # are all left out of
        // the row. With two choices the third stays empty.
        QTest::newRow("two choices, title, comment, category")
            << "// un commentaire\n$CATEGORY: $course$/top/x\n\n::T::Q ?{\n=oui#bien\n~non#dommage\n}\n"_ba
            << QList<int>{1, 0, 0, 0} << MultipleChoiceQuestion{u"Q ?"_s, u"oui"_s, {u"oui"_s, u"non"_s, u""_s}};
        // A weight of 100 marks the right answer as = would. The negative weight on c leaves it an
        // ordinary wrong choice.
        QTest::newRow("right answer by its weight") << "Q{~%100%a ~b ~%-50%c}"_ba << QList<int>{1, 0, 0, 0}
                                                    << MultipleChoiceQuestion{u"Q"_s, u"a"_s, {u"a"_s, u"b"_s, u"c"_s}};
        // Text on both sides of the answer block makes a missing-word question; five underscores
        // take the place of the block.
        QTest::newRow("missing word") << "Le {=chat ~chien} dort."_ba << QList<int>{1, 0, 0, 0}
                                      << MultipleChoiceQuestion{
                                             u"Le _____ dort."_s, u"chat"_s, {u"chat"_s, u"chien"_s, u""_s}};
        // Rows hold HTML, so the < of a [plain] text becomes an entity while [html] text goes in
        // unchanged. Only the first question's row is compared; the second shows in the count.
        QTest::newRow("plain text escaped, markup kept")
            << "[plain]a<b{=1 ~2}\n\n[html]<b>c</b>{=<i>3</i> ~4}"_ba << QList<int>{2, 0, 0, 0}
            << MultipleChoiceQuestion{u"a&lt;b"_s, u"1"_s, {u"1"_s, u"2"_s, u""_s}};
        // Two half weights, or two = beside a ~, mean more than one right answer, so neither
        // question is taken.
        QTest::newRow("multiple answers, partial weights")
            << "Q{~%50%a ~%50%b ~c}\n\nQ{=a =b ~c}"_ba << QList<int>{0, 2, 0, 0} << none;
        // Six questions in order: true or false, short answer, numerical, essay, matching, and a
        // text without an answer block. They all fall under the "not single answer" count.
        QTest::newRow("other kinds")
            << "Vrai ?{T}\n\nCourt{=mot}\n\nN{#3}\n\nEssai{}\n\nA{=a->1 =b->2}\n\nTexte seul"_ba
            << QList<int>{0, 6, 0, 0} << none;
        // The refused question uses up no row: R, the second in the file, lands in row 0.
        QTest::newRow("four choices") << "Q{=a ~b ~c ~d}\n\nR{=a ~b}"_ba << QList<int>{1, 0, 1, 0}
                                      << MultipleChoiceQuestion{u"R"_s, u"a"_s, {u"a"_s, u"b"_s, u""_s}};
        // One more than the ten rows. The first ten are kept in file order and Q11 is only
        // counted. The CR LF line ends also check that blank lines separate questions in that
        // form.
        QByteArray eleven;
        for (int n = 1; n <= 11; ++n)
            eleven += "Q" + QByteArray::number(n) + "{=a ~b}\r\n\r\n";
        QTest::newRow("eleven questions")
            << eleven << QList<int>{10, 0, 0, 1} << MultipleChoiceQuestion{u"Q1"_s, u"a"_s, {u"a"_s, u"b"_s, u""_s}};
        // The mark must be removed or it would end up in the question's text. The file holds a
        // backslash and an n, not a real line break, and the row gets a space for it.
        QTest::newRow("byte order mark, line break escape")
            << "\xEF\xBB\xBFQ\\nsuite{=a ~b}"_ba << QList<int>{1, 0, 0, 0}
            << MultipleChoiceQuestion{u"Q suite"_s, u"a"_s, {u"a"_s, u"b"_s, u""_s}};
        QTest::newRow("empty file") << ""_ba << QList<int>{0, 0, 0, 0} << none;
    }
    void importTakesSingleAnswerQuestionsOfThreeChoices()
    {
        QFETCH(QByteArray, gift);
        QFETCH(QList<int>, counts);
        QFETCH(MultipleChoiceQuestion, first);
        const MultipleChoiceGiftImport import = importMultipleChoiceGift(gift);
        QCOMPARE((QList<int>{import.imported, import.notSingleAnswer, import.tooManyChoices, import.beyondTen}),
                 counts);
        QCOMPARE(import.exercise.questions[0], first);
        // Rows past the imported ones must stay as an empty exercise has them.
        for (int n = import.imported; n < 10; ++n)
            QCOMPARE(import.exercise.questions[n], MultipleChoiceQuestion{});
    }

    void importKeepsToTheCodePage()
    {
        // Characters outside the code page are removed, not replaced by a question mark: the Greek
        // word vanishes and ": é?" remains. The choice α becomes empty, and the exact answer with
        // it, while € belongs to the code page and stays.
        const MultipleChoiceGiftImport import = importMultipleChoiceGift("Ελλάδα: é?{=α ~€}"_ba);
        QCOMPARE(import.imported, 1);
        QVERIFY(import.charactersDropped);
        QCOMPARE(import.exercise.questions[0], (MultipleChoiceQuestion{u": é?"_s, u""_s, {u""_s, u"€"_s, u""_s}}));
        QCOMPARE(importNotice(import), u"1 question importée.\nLes caractères hors du jeu Windows-1252 ont été "
                                       "retirés des textes."_s);
    }

    void importNoticeCountsWhatWasLeft()
    {
        // The counts are set by hand to reach both forms of the French sentences: 2 takes the
        // plural, 1 the singular. The counts left alone add no line to the notice.
        MultipleChoiceGiftImport import;
        import.imported = 3;
        import.notSingleAnswer = 2;
        import.tooManyChoices = 1;
        QCOMPARE(importNotice(import), u"3 questions importées.\n2 questions ne sont pas importées : elles ne sont "
                                       "pas à choix multiple avec une seule bonne réponse.\n1 question n'est pas "
                                       "importée : elle a plus de trois choix."_s);
    }

    // What a platform reads back from the XML is what the teacher wrote,
    // a CDATA end and a double bracket in it too.
    void moodleXmlGapsReadBack()
    {
        WordMarketExercise exercise;
        // The order is text before the gap, hint, text after the gap, missing word. This [[1]] is
        // typed text, not a gap, and ]]> would close a CDATA section early if written as it
        // stands.
        exercise.sentences[0] = {u"Le [[1]] <b>x</b> ]]> y"_s, u"l'<indice> & co"_s, u"fin"_s, u"mot"_s};
        exercise.sentences[2] = {u"Un"_s, u""_s, u"deux"_s, u"mot"_s};
        // Without a missing word there is no gap to fill, so the sentence is skipped and reported
        // as 5, counting from 1.
        exercise.sentences[4] = {u"Sans"_s, u"réponse"_s, u""_s, u""_s};
        exercise.bank = {u"autre"_s, u"mot"_s, u"a<b"_s, u""_s};
        const Bank bank = wordMarketBank(exercise, u"marché"_s);
        QCOMPARE(bank.skippedItems, QList<int>{5});
        QXmlStreamReader xml(toMoodleXml(bank));
        QStringList texts;
        while (!xml.atEnd()) {
            // readElementText() reports an error if it meets a child element, so markup that is
            // not protected inside a text fails the hasError() check below.
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == "text"_L1)
                texts += xml.readElementText();
        }
        // atEnd() is also true after an error, so the loop ending does not prove that the document
        // was read to its end.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // Both sentences want "mot", so it is offered once and both gaps carry number 1; the
        // bank's own "mot" and its empty entry add nothing. A typed double bracket has its second
        // [ as an entity so that it is not taken for a gap. The hint is escaped and put in
        // parentheses, while the sentence keeps its markup.
        QCOMPARE(texts, (QStringList{
                            u"$course$/top/marché"_s,
                            u"marché"_s,
                            u"<p>Le [&#91;1]] <b>x</b> ]]> y [[1]] (l'&lt;indice&gt; &amp; co) fin</p>"
                            "<p>Un [[1]] deux</p>"_s,
                            u""_s,
                            u"mot"_s,
                            u"autre"_s,
                            u"a<b"_s,
                        }));
    }
};

QTEST_GUILESS_MAIN(QuestionBankTest)
#include "question_bank_test.moc"
