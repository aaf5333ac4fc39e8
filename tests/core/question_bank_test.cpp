// The questions an exercise gives a learning platform's question bank, and
// the GIFT questions the multiple-choice editor takes back.
#include "core/exercises/multiple_choice/MultipleChoiceGiftImport.h"
#include "core/exercises/multiple_choice/MultipleChoiceQuestionBank.h"
#include "core/exercises/puzzle/PuzzleQuestionBank.h"
#include "core/exercises/word_market/WordMarketQuestionBank.h"
#include "core/question_bank/GiftWriter.h"
#include "core/question_bank/MoodleXmlWriter.h"
#include "core/text/Cp1252.h"

#include <QStringEncoder>
#include <QTest>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;
using namespace question_bank;

namespace {

// Ten full rows with every character GIFT reserves, markup, entities and
// the code page's own letters, the right choice in each place in turn.
MultipleChoiceExercise tenTrickyRows()
{
    // Row n takes the text at index n. The ninth text ends in a backslash, which left unescaped
    // would escape the brace that opens the answers.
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
    // Texts the platform would read as weights, formats or a matching.
    const QStringList choices = {u"%25%"_s, u"[plain]"_s, u"x -> y"_s, u"[html] rouge"_s, u"=%100%z"_s};
    MultipleChoiceExercise exercise;
    for (int n = 0; n < 10; ++n) {
        MultipleChoiceQuestion &q = exercise.questions[n];
        q.question = texts[n];
        // The row number in each choice keeps choices distinct from row to row. The middle one
        // cycles through five texts: row 7 takes index 7 % 5 = 2 and gives "x -> y7". In the last
        // one arg() replaces the lowest-numbered marker, %1, and leaves %50 as literal text.
        q.choices = {u"%1 ~a"_s.arg(n), choices[n % choices.size()] + QString::number(n), u"%50%c{%1}:"_s.arg(n)};
        // The right choice moves with n % 3: first place in row 0, second in row 1, third in row
        // 2, then first again in row 3.
        q.exactAnswer = q.choices[n % 3];
    }
    return exercise;
}

// Writes each question as a list of strings, "=" before a right choice and "~" before a wrong one,
// so one comparison covers order, text and correctness. std::get throws if a question is of
// another kind, so the bank must hold single-choice questions alone.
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

// The rows an import gives a grid it replaces.
MultipleChoiceExercise replacingGrid(MultipleChoiceGiftImport &import)
{
    // Placing also updates the import, which is why it is passed by non-const reference. The tests
    // read placed, the reasons in left and the notice after this call.
    MultipleChoiceExercise grid;
    placeImport(import, grid, false);
    return grid;
}

using Reason = MultipleChoiceGiftImport::Reason;
using LeftList = QList<std::pair<int, Reason>>;

// Keeps the number and reason of each refused question, in order, as pairs that can be compared
// and written as literals in the data rows.
LeftList leftOf(const MultipleChoiceGiftImport &import)
{
    LeftList left;
    for (const MultipleChoiceGiftImport::Left &l : import.left)
        left.append({l.number, l.reason});
    return left;
}

// What the writers give for one answer, the text between the braces of
// its GIFT question and the XML's text.
QString giftBraces(const QByteArray &gift, qsizetype question = 0)
{
    // The question index counts from zero: each pass looks for the next opening brace after the
    // last one found, so index 1 stops at the second. The result ends at the first closing brace
    // after it. Braces inside a question or an answer would upset the count, so the texts passed
    // here must have none.
    const QString text = QString::fromUtf8(gift);
    qsizetype open = -1;
    for (qsizetype n = 0; n <= question; ++n)
        open = text.indexOf(u'{', open + 1);
    return text.mid(open + 1, text.indexOf(u'}', open) - open - 1);
}

// Collects, in document order, the text of the first child of each element with the given name.
// The elements asked for here, answer and selectoption, hold their text in a child element.
QStringList xmlTexts(const QByteArray &bytes, const QString &element)
{
    QXmlStreamReader xml(bytes);
    QStringList texts;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == element) {
            // Moves from the element to its first child, since readElementText reads the element
            // the reader stands on. It leaves the reader at the child's end tag, from where the
            // loop goes on.
            xml.readNextStartElement();
            texts += xml.readElementText();
        }
    }
    return texts;
}

} // namespace

// The macro specialises a Qt template, so it has to stand at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Reason)

class QuestionBankTest : public QObject
{
    Q_OBJECT
private slots:
    void giftExportImportsBackToTheSameTenRows()
    {
        // The rows go out as GIFT bytes and straight back in, with no file between. Equality
        // therefore needs each escape the writer adds to be undone by the importer.
        const MultipleChoiceExercise exercise = tenTrickyRows();
        MultipleChoiceGiftImport import = importMultipleChoiceGift(toGift(multipleChoiceBank(exercise, u"quiz"_s)));
        QVERIFY(import.left.isEmpty());
        // The texts include œ, € and French quotation marks, which Windows-1252 can hold, so
        // nothing may be dropped.
        QVERIFY(!import.charactersDropped);
        // This comparison places the questions, so it must come before the check of the placed
        // count.
        QCOMPARE(replacingGrid(import), exercise);
        QCOMPARE(import.placed, 10);
    }

    // Each answer as the platform will take it: the bytes of each format,
    // the text an XML reader gets back. An empty expectation: no question.
    void answersReachThePlatformAsTyped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("typedGift"); // a puzzle's answer
        QTest::addColumn<QString>("choicesGift"); // right, then wrong beside "autre"
        QTest::addColumn<QString>("typedXml");
        QTest::addColumn<QString>("optionXml"); // a market word
        QTest::newRow("matching arrow") << u"x -> y"_s << u"x -> y"_s << u"=x -&gt; y ~%0%autre|=autre ~%0%x -&gt; y"_s
                                        << u"x -> y"_s << u"x -&gt; y"_s;
        // A percentage at the start of an answer would be read as its weight. A format mark put in
        // front, [plain] for the typed answer and [html] for a choice, makes it text again.
        QTest::newRow("weight") << u"%25%"_s << u"=%100%[plain]%25%"_s
                                << u"=[html]%25% ~%0%autre|=autre ~%0%[html]%25%"_s << u"%25%"_s << u"%25%"_s;
        // An asterisk in a typed answer is a wildcard for the platform, so it gets a backslash:
        // 2\*3 in the XML. GIFT then doubles that backslash, giving 2\\*3. A choice is picked and
        // not matched against typing, so it needs neither.
        QTest::newRow("wildcard") << u"2*3"_s << u"=%100%2\\\\*3"_s << u"=2*3 ~%0%autre|=autre ~%0%2*3"_s << u"2\\*3"_s
                                  << u"2*3"_s;
        // A market word is written as HTML, so its ampersand and quotes become entities, whereas
        // the typed answer stays plain text.
        QTest::newRow("entities") << u"Tom & \"Jerry\""_s << u"=%100%Tom & \"Jerry\""_s
                                  << u"=Tom & \"Jerry\" ~%0%autre|=autre ~%0%Tom & \"Jerry\""_s << u"Tom & \"Jerry\""_s
                                  << u"Tom &amp; &quot;Jerry&quot;"_s;
        QTest::newRow("script end") << u"</script>"_s << u"=%100%</script>"_s
                                    << u"=</script> ~%0%autre|=autre ~%0%</script>"_s << u"</script>"_s
                                    << u"&lt;/script&gt;"_s;
        QTest::newRow("comment") << u"<!-- x"_s << u"=%100%<!-- x"_s << u"=<!-- x ~%0%autre|=autre ~%0%<!-- x"_s
                                 << u"<!-- x"_s << u"&lt;!-- x"_s;
        QTest::newRow("markup") << u"<b>mot</b>"_s << u"=%100%<b>mot</b>"_s
                                << u"=<b>mot</b> ~%0%autre|=autre ~%0%<b>mot</b>"_s << u"<b>mot</b>"_s
                                << u"&lt;b&gt;mot&lt;/b&gt;"_s;
        // In GIFT "#" starts a feedback, so it takes a backslash even inside an entity. The market
        // word has its ampersand escaped instead, to show the entity as typed.
        QTest::newRow("entity typed") << u"l&#39;eau"_s << u"=%100%l&\\#39;eau"_s
                                      << u"=l&\\#39;eau ~%0%autre|=autre ~%0%l&\\#39;eau"_s << u"l&#39;eau"_s
                                      << u"l&amp;#39;eau"_s;
        // Four empty expectations send this row into the branch that expects the item to be
        // skipped.
        QTest::newRow("lone space") << u" "_s << QString() << QString() << QString() << QString();
        // The first mark is consumed as the format and the second remains as the answer. Without
        // the added one, the teacher's own text would be taken for a format and vanish.
        QTest::newRow("format alone") << u"[plain]"_s << u"=%100%[plain][plain]"_s
                                      << u"=[html][plain] ~%0%autre|=autre ~%0%[html][plain]"_s << u"[plain]"_s
                                      << u"[plain]"_s;
        QTest::newRow("format and word") << u"[html] rouge"_s << u"=%100%[plain][html] rouge"_s
                                         << u"=[html][html] rouge ~%0%autre|=autre ~%0%[html][html] rouge"_s
                                         << u"[html] rouge"_s << u"[html] rouge"_s;
        // The leading blank does not shield the percentage, so the format mark is still needed.
        // The GIFT text loses the blank, while the XML texts keep it.
        QTest::newRow("blank then weight")
            << u" %50%B"_s << u"=%100%[plain]%50%B"_s << u"=[html]%50%B ~%0%autre|=autre ~%0%[html]%50%B"_s
            << u" %50%B"_s << u" %50%B"_s;
        QTest::newRow("tab then full weight")
            << u"\t%100%B"_s << u"=%100%[plain]%100%B"_s << u"=[html]%100%B ~%0%autre|=autre ~%0%[html]%100%B"_s
            << u"\t%100%B"_s << u"\t%100%B"_s;
    }
    void answersReachThePlatformAsTyped()
    {
        QFETCH(QString, text);
        QFETCH(QString, typedGift);
        QFETCH(QString, choicesGift);
        QFETCH(QString, typedXml);
        QFETCH(QString, optionXml);
        PuzzleExercise puzzle;
        // A single filled item, so the puzzle's bank has at most one question, and that item
        // counts as number 1.
        puzzle.items[0] = {u"P"_s, text};
        const Bank typed = puzzleBank(puzzle, u"p"_s);
        MultipleChoiceExercise choices;
        // The same text is the right answer in the first row and a wrong one in the second,
        // because the writer treats the two places differently. The empty third choice is left out
        // of both questions.
        choices.questions[0] = {u"Q"_s, text, {text, u"autre"_s, u""_s}};
        choices.questions[1] = {u"Q"_s, u"autre"_s, {u"autre"_s, text, u""_s}};
        const Bank chosen = multipleChoiceBank(choices, u"c"_s);
        WordMarketExercise market;
        // The sentence has its own answer, "mot", and the tested text goes into the word bank. The
        // options are therefore "mot" first, then the text.
        market.sentences[0] = {u"Un"_s, u""_s, u""_s, u"mot"_s};
        market.bank = {text};
        if (typedGift.isEmpty()) {
            // Skipped items are numbered from 1. The first choice row fails because its answer is
            // blank, the second because dropping the blank choice leaves "autre" alone, and one
            // choice makes no question.
            QCOMPARE(typed.skippedItems, QList<int>{1});
            QCOMPARE(chosen.skippedItems, (QList<int>{1, 2}));
            // A blank word in the bank costs the market nothing but that option: its question
            // remains, with "mot" as the single choice.
            QCOMPARE(xmlTexts(toMoodleXml(wordMarketBank(market, u"m"_s)), u"selectoption"_s), QStringList{u"mot"_s});
            return;
        }
        QCOMPARE(giftBraces(toGift(typed)), typedGift);
        // Joins both questions with a bar, in the order right then wrong, to match the one
        // expected string.
        QCOMPARE(giftBraces(toGift(chosen), 0) + u'|' + giftBraces(toGift(chosen), 1), choicesGift);
        QCOMPARE(xmlTexts(toMoodleXml(typed), u"answer"_s), QStringList{typedXml});
        QCOMPARE(xmlTexts(toMoodleXml(wordMarketBank(market, u"m"_s)), u"selectoption"_s),
                 (QStringList{u"mot"_s, optionXml}));
        // Every plain text in CDATA: no entity for the platform's reader
        // to drop a space between.
        QVERIFY(
            toMoodleXml(typed).contains(QByteArray("<text><![CDATA[" + literalAnswer(text).toUtf8() + "]]></text>")));
    }

    void multipleChoiceRowsBecomeQuestions_data()
    {
        QTest::addColumn<MultipleChoiceQuestion>("row");
        QTest::addColumn<QStringList>("choices"); // empty: no question
        QTest::addColumn<bool>("skipped");
        QTest::newRow("answer among the choices") << MultipleChoiceQuestion{u"Q"_s, u"b"_s, {u"a"_s, u"b"_s, u"c"_s}}
                                                  << QStringList{u"~a"_s, u"=b"_s, u"~c"_s} << false;
        QTest::newRow("equal choices offered once") << MultipleChoiceQuestion{u"Q"_s, u"a"_s, {u"a"_s, u"a"_s, u"c"_s}}
                                                    << QStringList{u"=a"_s, u"~c"_s} << false;
        // The answer "a " still finds its choice after trimming, and the first of the equal
        // choices stands for both.
        QTest::newRow("choices equal once trimmed offered once")
            << MultipleChoiceQuestion{u"Q"_s, u"a "_s, {u"a"_s, u"a "_s, u"c"_s}} << QStringList{u"=a"_s, u"~c"_s}
            << false;
        QTest::newRow("empty choice left out") << MultipleChoiceQuestion{u"Q"_s, u"c"_s, {u"a"_s, u""_s, u"c"_s}}
                                               << QStringList{u"~a"_s, u"=c"_s} << false;
        QTest::newRow("blank choice left out") << MultipleChoiceQuestion{u"Q"_s, u"c"_s, {u"a"_s, u" \t"_s, u"c"_s}}
                                               << QStringList{u"~a"_s, u"=c"_s} << false;
        // The answer equals the second choice, yet a blank text cannot be an answer, so the row is
        // skipped and its number reported.
        QTest::newRow("blank answer") << MultipleChoiceQuestion{u"Q"_s, u" "_s, {u"a"_s, u" "_s, u"c"_s}}
                                      << QStringList{} << true;
        QTest::newRow("answer none of the choices")
            << MultipleChoiceQuestion{u"Q"_s, u"x"_s, {u"a"_s, u"b"_s, u"c"_s}} << QStringList{} << true;
        // "Paris" and "paris" are different texts here, so the answer matches no choice and the
        // row is skipped.
        QTest::newRow("case counts") << MultipleChoiceQuestion{u"Q"_s, u"Paris"_s, {u"paris"_s, u"Rome"_s, u""_s}}
                                     << QStringList{} << true;
        // Once the duplicate and the empty choice are gone, "a" is the one choice left, which is
        // too few for a question.
        QTest::newRow("one choice only") << MultipleChoiceQuestion{u"Q"_s, u"a"_s, {u"a"_s, u"a"_s, u""_s}}
                                         << QStringList{} << true;
        // A row with nothing in it gives no question but is not reported either, unlike a filled
        // row that cannot be used.
        QTest::newRow("empty row") << MultipleChoiceQuestion{} << QStringList{} << false;
    }
    void multipleChoiceRowsBecomeQuestions()
    {
        QFETCH(MultipleChoiceQuestion, row);
        QFETCH(QStringList, choices);
        QFETCH(bool, skipped);
        MultipleChoiceExercise exercise;
        // Index 3 is the fourth row, so a skipped row must be reported as 4 and a kept one must be
        // named "Question 4", although it is the first in the bank.
        exercise.questions[3] = row;
        const Bank bank = multipleChoiceBank(exercise, u"quiz"_s);
        // An empty expectation means no question at all, which differs from a list holding one
        // question without choices.
        QCOMPARE(choicesOf(bank), choices.isEmpty() ? QList<QStringList>{} : QList<QStringList>{choices});
        QCOMPARE(bank.skippedItems, skipped ? QList<int>{4} : QList<int>{});
        if (!choices.isEmpty())
            QCOMPARE(std::get<SingleChoiceQuestion>(bank.questions.first()).name, u"Question 4"_s);
    }

    void importTakesSingleAnswerQuestionsOfThreeChoices_data()
    {
        QTest::addColumn<QByteArray>("gift");
        QTest::addColumn<int>("taken");
        QTest::addColumn<LeftList>("left");
        QTest::addColumn<MultipleChoiceQuestion>("first");
        const MultipleChoiceQuestion none;
        const LeftList nothingLeft;
        // The comment, category, title and feedbacks leave no trace in the row, and the unused
        // third choice stays empty.
        QTest::newRow("two choices, title, comment, category")
            << "// un commentaire\n$CATEGORY: $course$/top/x\n\n::T::Q ?{\n=oui#bien\n~non#dommage\n}\n"_ba << 1
            << nothingLeft << MultipleChoiceQuestion{u"Q ?"_s, u"oui"_s, {u"oui"_s, u"non"_s, u""_s}};
        // A full weight marks the right answer even after "~". The choice with a negative weight
        // is kept as an ordinary wrong one.
        QTest::newRow("right answer by its weight") << "Q{~%100%a ~b ~%-50%c}"_ba << 1 << nothingLeft
                                                    << MultipleChoiceQuestion{u"Q"_s, u"a"_s, {u"a"_s, u"b"_s, u"c"_s}};
        // The answers stand in the middle of the sentence; five underscores take their place and
        // the text after the brace is kept.
        QTest::newRow("missing word") << "Le {=chat ~chien} dort."_ba << 1 << nothingLeft
                                      << MultipleChoiceQuestion{
                                             u"Le _____ dort."_s, u"chat"_s, {u"chat"_s, u"chien"_s, u""_s}};
        // The row's fields hold HTML, so the "<" of a plain text becomes &lt;, while text marked
        // as HTML keeps its tags.
        QTest::newRow("plain text escaped, markup kept")
            << "[plain]a<b{=1 ~2}\n\n[html]<b>c</b>{=<i>3</i> ~4}"_ba << 2 << nothingLeft
            << MultipleChoiceQuestion{u"a&lt;b"_s, u"1"_s, {u"1"_s, u"2"_s, u""_s}};
        // A choice's format mark wins over the question's: the [plain] choice is escaped although
        // the question is HTML. Blanks around a mark are trimmed.
        QTest::newRow("a choice's own format")
            << "[html]Q{=[plain]<a> ~[html]<b>b</b> ~ [markdown] c}"_ba << 1 << nothingLeft
            << MultipleChoiceQuestion{u"Q"_s, u"&lt;a&gt;"_s, {u"&lt;a&gt;"_s, u"<b>b</b>"_s, u"c"_s}};
        // An arrow alone does not make a matching question: a wrong choice beside it keeps this
        // one a choice. The pairs "=a->1 =b->2" in a later row are refused.
        QTest::newRow("a choice with an arrow is still a choice")
            << "Q{=a -> b ~c}"_ba << 1 << nothingLeft
            << MultipleChoiceQuestion{u"Q"_s, u"a -> b"_s, {u"a -> b"_s, u"c"_s, u""_s}};
        // The blank choice is dropped before the limit of three applies, so these four answers
        // still fit the row.
        QTest::newRow("an empty wrong choice is none")
            << "Q{=a ~ ~b ~c}"_ba << 1 << nothingLeft
            << MultipleChoiceQuestion{u"Q"_s, u"a"_s, {u"a"_s, u"b"_s, u"c"_s}};
        // Two half weights, or two "=" answers, leave no single right answer, which a row needs
        // because it has one exact answer.
        QTest::newRow("multiple answers, partial weights")
            << "Q{~%50%a ~%50%b ~c}\n\nQ{=a =b ~c}"_ba << 0
            << LeftList{{1, Reason::NotSingleAnswer}, {2, Reason::NotSingleAnswer}} << none;
        QTest::newRow("empty right answer") << "Q{= ~3 ~4}"_ba << 0 << LeftList{{1, Reason::EmptyRightAnswer}} << none;
        // These are, in order, true or false, a short answer, a numerical one, an essay, a
        // matching and a text without braces. A lone "=" answer counts as a short answer, for lack
        // of wrong choices.
        QTest::newRow("other kinds")
            << "Vrai ?{T}\n\nCourt{=mot}\n\nN{#3 ~x}\n\nEssai{}\n\nA{=a->1 =b->2}\n\nTexte seul"_ba << 0
            << LeftList{{1, Reason::NotMultipleChoice}, {2, Reason::NotMultipleChoice}, {3, Reason::NotMultipleChoice},
                        {4, Reason::NotMultipleChoice}, {5, Reason::NotMultipleChoice}, {6, Reason::NotMultipleChoice}}
            << none;
        // The reported number is the question's place in the file. A refused question takes no
        // row, so R lands in the first one.
        QTest::newRow("four choices") << "Q{=a ~b ~c ~d}\n\nR{=a ~b}"_ba << 1 << LeftList{{1, Reason::TooManyChoices}}
                                      << MultipleChoiceQuestion{u"R"_s, u"a"_s, {u"a"_s, u"b"_s, u""_s}};
        // Eleven questions for ten rows. All eleven count as taken, and the last is then reported
        // as having no room. The CR LF endings also check that a blank line in that form separates
        // questions.
        QByteArray eleven;
        for (int n = 1; n <= 11; ++n)
            eleven += "Q" + QByteArray::number(n) + "{=a ~b}\r\n\r\n";
        QTest::newRow("eleven questions") << eleven << 11 << LeftList{{11, Reason::NoRoom}}
                                          << MultipleChoiceQuestion{u"Q1"_s, u"a"_s, {u"a"_s, u"b"_s, u""_s}};
        // The bytes hold a backslash and an "n", GIFT's escape for a line break. It becomes a
        // space, since each field has a single line in the exercise file and a real break would
        // shift the fields after it.
        QTest::newRow("line break escape") << "Q\\nsuite{=a ~b}"_ba << 1 << nothingLeft
                                           << MultipleChoiceQuestion{u"Q suite"_s, u"a"_s, {u"a"_s, u"b"_s, u""_s}};
        QTest::newRow("empty file") << ""_ba << 0 << nothingLeft << none;
    }
    void importTakesSingleAnswerQuestionsOfThreeChoices()
    {
        QFETCH(QByteArray, gift);
        QFETCH(int, taken);
        QFETCH(LeftList, left);
        QFETCH(MultipleChoiceQuestion, first);
        MultipleChoiceGiftImport import = importMultipleChoiceGift(gift);
        // Counts the accepted questions before placement, including those that will find no room;
        // placed may be smaller.
        QCOMPARE(import.taken.size(), taken);
        const MultipleChoiceExercise grid = replacingGrid(import);
        QCOMPARE(leftOf(import), left);
        QCOMPARE(grid.questions[0], first);
        // The rows past the last one placed must still be empty.
        for (int n = import.placed; n < 10; ++n)
            QCOMPARE(grid.questions[n], MultipleChoiceQuestion{});
    }

    // UTF-8 when the bytes are, UTF-16 and UTF-32 by their mark, else the
    // exercise files' own code page.
    void importReadsTheFilesEncoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("windows1252");
        // The œ separates Windows-1252 from Latin-1, which has no such letter. In Windows-1252 the
        // é of "Complétez" is the byte E9 followed by "t", which is not valid UTF-8, so that
        // version cannot pass for UTF-8.
        const QString gift = u"Complétez « l'école » ?{=été ~œuvre}"_s;
        QTest::newRow("UTF-8") << gift.toUtf8() << false;
        QTest::newRow("UTF-8 with its mark") << "\xEF\xBB\xBF"_ba + gift.toUtf8() << false;
        for (const auto encoding : {QStringConverter::Utf16LE, QStringConverter::Utf16BE, QStringConverter::Utf32LE}) {
            // WriteBom makes the encoder put the byte order mark before the first text it encodes,
            // so a new encoder is made for each encoding.
            QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
            QTest::addRow("%s with its mark", QStringConverter::nameForEncoding(encoding))
                << QByteArray(encoder(gift)) << false;
        }
        QTest::newRow("Windows-1252") << cp1252::encode(gift) << true;
    }
    void importReadsTheFilesEncoding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, windows1252);
        MultipleChoiceGiftImport import = importMultipleChoiceGift(bytes);
        QVERIFY(import.isText);
        QCOMPARE(import.readAsWindows1252, windows1252);
        QCOMPARE(replacingGrid(import).questions[0],
                 (MultipleChoiceQuestion{u"Complétez « l'école » ?"_s, u"été"_s, {u"été"_s, u"œuvre"_s, u""_s}}));
        // The notice mentions the code page when it was the fallback and stays silent about it
        // otherwise.
        QCOMPARE(importNotice(import).contains(u"Windows-1252"_s), windows1252);
    }

    void importRefusesBytesNoTextFileHolds()
    {
        // The _ba literal keeps its full length, so the zero bytes stay in the data. The text
        // after them looks like a question, yet the bytes must still be refused as a whole.
        QVERIFY(!importMultipleChoiceGift("\x89PNG\r\n\x1A\n\0\0\0\rIHDR{=a ~b}"_ba).isText);
        QVERIFY(!importMultipleChoiceGift("PK\x03\x04\x14\0\x06\0"_ba).isText);
        // A trailing 1A, the end-of-file mark of old DOS text files, does not stop a file from
        // being text.
        QVERIFY(importMultipleChoiceGift("Q{=a ~b}\x1A"_ba).isText);
    }

    void importKeepsToTheCodePage()
    {
        // The Greek letters have no place in Windows-1252 and disappear, while é and € stay. The
        // question is still placed, even though its right answer α is reduced to an empty text.
        MultipleChoiceGiftImport import = importMultipleChoiceGift("Ελλάδα: é?{=α ~€ ~b}"_ba);
        QCOMPARE(replacingGrid(import).questions[0],
                 (MultipleChoiceQuestion{u": é?"_s, u""_s, {u""_s, u"€"_s, u"b"_s}}));
        QVERIFY(import.charactersDropped);
        QCOMPARE(importNotice(import), u"1 question importée, ligne 1 : son texte, sa bonne réponse et ses choix.\n"
                                       "Les caractères hors du jeu Windows-1252 ont été retirés des textes."_s);
    }

    // Added after the last row filled, the questions that find no room are
    // named with those refused, each with its reason, and what no row
    // keeps is said.
    void importNoticeNamesWhatWasLeft()
    {
        // The category line is not counted as a question, so "Quatre" is number 1 and the true or
        // false question number 2. The loop adds five usable questions, 3 to 7, each with a title
        // and a feedback for the notice to mention.
        QByteArray gift = "$CATEGORY: $course$/top/G\n\n::Quatre::Q{=a ~b ~c ~d}\n\nVrai ?{T}\n\n"_ba;
        for (int n = 3; n <= 7; ++n)
            gift += "::T" + QByteArray::number(n) + "::Q" + QByteArray::number(n) + "{=a#bien ~b}\n\n";
        // Adds number 8 with an empty right answer, then 9 and 10, which are usable. The lone byte
        // E9 in the last one makes the bytes invalid as UTF-8, so the whole file is read as
        // Windows-1252.
        gift += "Q{= ~3 ~4}\n\nQ9{=a ~b}\n\né\xE9{=a ~b}"_ba;
        MultipleChoiceGiftImport import = importMultipleChoiceGift(gift);
        MultipleChoiceExercise grid;
        grid.questions[1].question = u"gardée"_s;
        // One choice is enough to make a row count as filled. Row index 5 is thus the last one
        // filled, and the import starts at index 6, not in the empty rows before it.
        grid.questions[5].choices[2] = u"gardée aussi"_s;
        const MultipleChoiceExercise before = grid;
        placeImport(import, grid, true);
        // The empty rows among these must stay empty, as well as the two filled ones staying
        // unchanged.
        for (const int kept : {0, 1, 2, 3, 4, 5})
            QCOMPARE(grid.questions[kept], before.questions[kept]);
        // Four rows are free, so questions 3 to 6 take indexes 6 to 9. Of the seven usable
        // questions that leaves three, 7, 9 and 10, without room.
        QCOMPARE(grid.questions[6].question, u"Q3"_s);
        QCOMPARE(grid.questions[9].question, u"Q6"_s);
        QCOMPARE(importNotice(import),
                 u"4 questions importées, lignes 7 à 10 : le texte, la bonne réponse et les choix de chacune.\n"
                 "Ne sont pas repris : les titres (::titre::), les commentaires des réponses (#) et les catégories "
                 "($CATEGORY).\n"
                 "3 questions ne tiennent pas dans la grille : la question 7 « T7 », la question 9 et la question 10.\n"
                 "3 questions ne sont pas importées :\n"
                 "– la question 1 « Quatre » : elle a plus de trois choix ;\n"
                 "– la question 2 : ce n'est pas une question à choix multiple ;\n"
                 "– la question 8 : sa bonne réponse est vide.\n"
                 "Le fichier n'est pas en UTF-8 : il a été lu en Windows-1252."_s);
    }

    // What a platform reads back from the XML is what the teacher wrote,
    // a CDATA end and a double bracket in it too.
    void moodleXmlGapsReadBack()
    {
        WordMarketExercise exercise;
        // The typed [[1]] looks like the platform's own gap marker, and ]]> would end a CDATA
        // section. The hint in the second field is escaped as plain text, while the sentence keeps
        // its markup.
        exercise.sentences[0] = {u"Le [[1]] <b>x</b> ]]> y"_s, u"l'<indice> & co"_s, u"fin"_s, u"mot"_s};
        // Has the same answer as the first sentence, so both gaps must point to the same option,
        // number 1.
        exercise.sentences[2] = {u"Un"_s, u""_s, u"deux"_s, u"mot"_s};
        exercise.sentences[4] = {u"Sans"_s, u"réponse"_s, u""_s, u""_s};
        exercise.sentences[6] = {u"Blanc"_s, u""_s, u""_s, u"  "_s};
        // "mot" is already an option as an answer and must not come twice. The empty and the blank
        // word are dropped, which leaves "autre" and "a<b".
        exercise.bank = {u"autre"_s, u"mot"_s, u"a<b"_s, u""_s, u" "_s};
        const Bank bank = wordMarketBank(exercise, u"marché"_s);
        // The fifth sentence has text but no answer, and the seventh has a blank one. Both are
        // reported from 1, while wholly empty sentences are not.
        QCOMPARE(bank.skippedItems, (QList<int>{5, 7}));
        QXmlStreamReader xml(toMoodleXml(bank));
        QStringList texts;
        while (!xml.atEnd()) {
            // Takes the text elements in document order: the category, the name, the question, an
            // empty one, then the options.
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == "text"_L1)
                texts += xml.readElementText();
        }
        // atEnd() is also true after a parse error, so malformed XML ends the loop early. Checking
        // the error first gives the parser's message instead of a confusing difference between
        // lists.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // The typed marker is broken up by turning its second bracket into &#91;, which a browser
        // still shows as "[". Both sentences end up in one question, each in its own paragraph.
        QCOMPARE(texts, (QStringList{
                            u"$course$/top/marché"_s,
                            u"marché"_s,
                            u"<p>Le [&#91;1]] <b>x</b> ]]> y [[1]] (l'&lt;indice&gt; &amp; co) fin</p>"
                            "<p>Un [[1]] deux</p>"_s,
                            u""_s,
                            u"mot"_s,
                            u"autre"_s,
                            u"a&lt;b"_s,
                        }));
    }
};

QTEST_GUILESS_MAIN(QuestionBankTest)
#include "question_bank_test.moc"
