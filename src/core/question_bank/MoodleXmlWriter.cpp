#include "core/question_bank/MoodleXmlWriter.h"

#include <QXmlStreamWriter>

namespace question_bank {
namespace {

// A gap of the platform is written [[n]]: the teacher's own double
// bracket must not read as one.
QString withoutGapMarks(QString html)
{
    // "[[1]]" becomes "[&#91;1]]", which a browser still shows as "[[1]]". Breaking the opening
    // pair is enough.
    return html.replace(QLatin1String("[["), QLatin1String("[&#91;"));
}

class MoodleXml
{
public:
    // The writer keeps the pointer, so the byte array must outlive this object.
    explicit MoodleXml(QByteArray *out) : xml_(out) { xml_.setAutoFormatting(true); }

    void write(const Bank &bank)
    {
        xml_.writeStartDocument();
        xml_.writeStartElement(QStringLiteral("quiz"));
        xml_.writeStartElement(QStringLiteral("question"));
        xml_.writeAttribute(QStringLiteral("type"), QStringLiteral("category"));
        xml_.writeStartElement(QStringLiteral("category"));
        plainText(QStringLiteral("$course$/top/") + bank.category);
        xml_.writeEndElement();
        xml_.writeEndElement();
        // The loop variable hides the methods of the same name, hence the explicit this-> in the
        // call.
        for (const Question &question : bank.questions)
            std::visit([this](const auto &q) { this->question(q); }, question);
        xml_.writeEndElement();
        xml_.writeEndDocument();
    }

private:
    // In CDATA, as the platform's own exports: its reader drops a space
    // that stands alone between two entities ("Tom &amp; &quot;Jerry").
    void plainText(const QString &text)
    {
        xml_.writeStartElement(QStringLiteral("text"));
        xml_.writeCDATA(platformText(text));
        xml_.writeEndElement();
    }

    // Leaves the element open, for what follows the text.
    void openWithHtml(const QString &element, const QString &html, const QString &fraction = {})
    {
        xml_.writeStartElement(element);
        // A null fraction, the default, means no such attribute. Attributes must be written before
        // the text element opens, as the stream writer accepts them only right after a start
        // element.
        if (!fraction.isNull())
            xml_.writeAttribute(QStringLiteral("fraction"), fraction);
        xml_.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
        xml_.writeStartElement(QStringLiteral("text"));
        // The markup goes in unescaped; the stream writer itself splits a "]]>" over two CDATA
        // sections.
        xml_.writeCDATA(platformText(html));
        xml_.writeEndElement();
    }

    // Writes what the question types share and leaves the question element open: each question
    // overload adds its own parts and closes it last.
    void start(const QString &type, const QString &name, const QString &html)
    {
        xml_.writeStartElement(QStringLiteral("question"));
        xml_.writeAttribute(QStringLiteral("type"), type);
        xml_.writeStartElement(QStringLiteral("name"));
        plainText(name);
        xml_.writeEndElement();
        openWithHtml(QStringLiteral("questiontext"), html);
        xml_.writeEndElement();
        openWithHtml(QStringLiteral("generalfeedback"), {});
        xml_.writeEndElement();
        xml_.writeTextElement(QStringLiteral("defaultgrade"), QStringLiteral("1"));
        xml_.writeTextElement(QStringLiteral("penalty"), QStringLiteral("0.3333333"));
        xml_.writeTextElement(QStringLiteral("hidden"), QStringLiteral("0"));
    }

    void question(const SingleChoiceQuestion &question)
    {
        start(QStringLiteral("multichoice"), question.name, question.html);
        xml_.writeTextElement(QStringLiteral("single"), QStringLiteral("true"));
        // In the teacher's order, as on the page.
        xml_.writeTextElement(QStringLiteral("shuffleanswers"), QStringLiteral("0"));
        xml_.writeTextElement(QStringLiteral("answernumbering"), QStringLiteral("abc"));
        for (const Choice &choice : question.choices) {
            openWithHtml(QStringLiteral("answer"), choice.html,
                         choice.right ? QStringLiteral("100") : QStringLiteral("0"));
            emptyFeedback();
            xml_.writeEndElement();
        }
        xml_.writeEndElement();
    }

    void question(const ShortAnswerQuestion &question)
    {
        start(QStringLiteral("shortanswer"), question.name, question.html);
        xml_.writeTextElement(QStringLiteral("usecase"), QStringLiteral("1"));
        xml_.writeStartElement(QStringLiteral("answer"));
        xml_.writeAttribute(QStringLiteral("fraction"), QStringLiteral("100"));
        xml_.writeAttribute(QStringLiteral("format"), QStringLiteral("moodle_auto_format"));
        plainText(literalAnswer(question.answer));
        emptyFeedback();
        xml_.writeEndElement();
        xml_.writeEndElement();
    }

    // Each gap names the word that fills it by its place among the
    // options: a word that fills several gaps is offered once.
    void question(const MissingWordsQuestion &question)
    {
        QStringList options;
        QString html;
        for (const Gap &gap : question.gaps) {
            qsizetype option = options.indexOf(gap.answer);
            if (option < 0) {
                option = options.size();
                options += gap.answer;
            }
            const QString hint =
                gap.hint.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(withoutGapMarks(gap.hint.toHtmlEscaped()));
            html += QStringLiteral("<p>%1 [[%2]]%3 %4</p>")
                        .arg(withoutGapMarks(gap.beforeHtml), QString::number(option + 1), hint,
                             withoutGapMarks(gap.afterHtml));
        }
        for (const QString &word : question.otherWords) {
            if (!options.contains(word))
                options += word;
        }
        start(QStringLiteral("gapselect"), question.name, html);
        // The options' order would tell the gaps' answers.
        xml_.writeTextElement(QStringLiteral("shuffleanswers"), QStringLiteral("1"));
        for (const QString &option : options) {
            xml_.writeStartElement(QStringLiteral("selectoption"));
            // The platform shows an option as markup (tags stripped,
            // entities decoded); escaped, it shows the word as the page's
            // button does.
            plainText(option.toHtmlEscaped());
            xml_.writeTextElement(QStringLiteral("group"), QStringLiteral("1"));
            xml_.writeEndElement();
        }
        xml_.writeEndElement();
    }

    void emptyFeedback()
    {
        openWithHtml(QStringLiteral("feedback"), {});
        xml_.writeEndElement();
    }

    QXmlStreamWriter xml_;
};

} // namespace

QByteArray toMoodleXml(const Bank &bank)
{
    QByteArray out;
    MoodleXml(&out).write(bank);
    return out;
}

} // namespace question_bank
