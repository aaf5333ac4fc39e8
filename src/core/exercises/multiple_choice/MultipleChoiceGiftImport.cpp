/*
 * Fills the grid of a multiple-choice exercise from a GIFT file and words the outcome for the
 * teacher. Each question read is either counted under the first reason that rules it out or
 * converted into the next free row. importNotice then makes its sentences from those counts alone,
 * so a new reason for skipping needs both a counter and a sentence.
 */
#include "core/exercises/multiple_choice/MultipleChoiceGiftImport.h"

#include "core/question_bank/GiftReader.h"
#include "core/text/Cp1252.h"
#include "core/text/SingleLine.h"

#include <algorithm>

using question_bank::GiftAnswer;
using question_bank::GiftQuestion;

namespace {

// One instance serves one question, so that dropped() covers its text and its choices together.
class ExerciseText
{
public:
    // Only "plain" is escaped; a text of another format is taken as markup already.
    explicit ExerciseText(const QString &format) : plain_(format == QLatin1String("plain")) {}

    QString operator()(const QString &text)
    {
        QString kept;
        kept.reserve(text.size());
        // Escaping comes first, so "a<b" is kept as "a&lt;b". The test goes by UTF-16 unit, and a
        // character made of two units, such as an emoji, loses both.
        for (const QChar c : toSingleLine(plain_ ? text.toHtmlEscaped() : text)) {
            if (cp1252::isRepresentable(c))
                kept += c;
            else
                dropped_ = true;
        }
        return kept;
    }
    bool dropped() const { return dropped_; }

private:
    bool plain_;
    bool dropped_ = false;
};

// Weights 100, 0, 0 pass, and so do 100, -50, 0; 50 and 50 fail with two right answers, and a lone
// 50 fails for not being full. With no right answer, full is the end iterator, and testing rights
// first keeps it from being read.
bool hasOneRightAnswer(const GiftQuestion &question)
{
    const auto right = [](const GiftAnswer &answer) { return answer.weight > 0; };
    const auto rights = std::count_if(question.answers.cbegin(), question.answers.cend(), right);
    const auto full = std::find_if(question.answers.cbegin(), question.answers.cend(), right);
    return rights == 1 && full->weight == 100;
}

QString counted(int count, const QString &one, const QString &many)
{
    return (count == 1 ? one : many).arg(count);
}

} // namespace

MultipleChoiceGiftImport importMultipleChoiceGift(QByteArrayView bytes)
{
    MultipleChoiceGiftImport import;
    for (const GiftQuestion &question : question_bank::readGift(bytes)) {
        // The order of the tests decides the count: a question with two right answers among five
        // is counted here and not as having too many choices.
        if (question.kind != GiftQuestion::Kind::MultipleChoice || !hasOneRightAnswer(question)) {
            ++import.notSingleAnswer;
            continue;
        }
        // A row has three places for choices, so this must come before the loop that fills them by
        // index.
        if (question.answers.size() > 3) {
            ++import.tooManyChoices;
            continue;
        }
        // Tested last, so beyondTen counts only questions that would have fitted: twelve such
        // questions give 10 imported and 2 beyond.
        if (import.imported == MultipleChoiceExercise::kQuestionCount) {
            ++import.beyondTen;
            continue;
        }
        ExerciseText text(question.format);
        // The count is also the next row's index, so skipped questions leave no gap in the grid.
        MultipleChoiceQuestion &row = import.exercise.questions[import.imported++];
        row.question = text(question.text);
        for (qsizetype n = 0; n < question.answers.size(); ++n) {
            row.choices[n] = text(question.answers[n].text);
            // Taken from the converted choice and not from the GIFT text, since the page finds the
            // right answer by comparing the two strings.
            if (question.answers[n].weight > 0)
                row.exactAnswer = row.choices[n];
        }
        import.charactersDropped = import.charactersDropped || text.dropped();
    }
    return import;
}

QString importNotice(const MultipleChoiceGiftImport &import)
{
    QStringList sentences;
    if (import.imported == 0) {
        sentences += QStringLiteral("Aucune question n'est importée : le fichier ne contient pas de question à "
                                    "choix multiple avec une seule bonne réponse et au plus trois choix.");
    } else {
        sentences += counted(import.imported, QStringLiteral("%1 question importée."),
                             QStringLiteral("%1 questions importées."));
    }
    // With nothing imported, the first sentence already gives this reason.
    if (import.imported > 0 && import.notSingleAnswer > 0)
        sentences += counted(import.notSingleAnswer,
                             QStringLiteral("%1 question n'est pas importée : elle n'est pas à choix multiple "
                                            "avec une seule bonne réponse."),
                             QStringLiteral("%1 questions ne sont pas importées : elles ne sont pas à choix "
                                            "multiple avec une seule bonne réponse."));
    if (import.tooManyChoices > 0)
        sentences += counted(import.tooManyChoices,
                             QStringLiteral("%1 question n'est pas importée : elle a plus de trois choix."),
                             QStringLiteral("%1 questions ne sont pas importées : elles ont plus de trois choix."));
    if (import.beyondTen > 0)
        sentences +=
            counted(import.beyondTen, QStringLiteral("%1 question n'est pas importée : l'exercice n'en tient que dix."),
                    QStringLiteral("%1 questions ne sont pas importées : l'exercice n'en tient que dix."));
    if (import.charactersDropped)
        sentences += QStringLiteral("Les caractères hors du jeu Windows-1252 ont été retirés des textes.");
    return sentences.join(u'\n');
}
