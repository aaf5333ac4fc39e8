/*
 * Turns a GIFT file into rows of the multiple-choice grid, in steps that share one import object.
 * importMultipleChoiceGift sorts the questions into taken and left without seeing a grid.
 * placeImport then fills the grid from the taken ones and moves to left those that find no row.
 * importNotice words the outcome and needs the counts placeImport sets, so it comes last.
 */
#include "core/exercises/multiple_choice/MultipleChoiceGiftImport.h"

#include "core/fileio/FileErrors.h"
#include "core/question_bank/GiftReader.h"
#include "core/text/Cp1252.h"
#include "core/text/SingleLine.h"

#include <QStringList>

#include <algorithm>

using question_bank::GiftAnswer;
using question_bank::GiftQuestion;
using Reason = MultipleChoiceGiftImport::Reason;

namespace {

// Converts texts to what an exercise file can hold. One object serves a whole import, so that a
// single lost character anywhere is remembered.
class ExerciseText
{
public:
    QString operator()(const QString &text, const QString &format)
    {
        QString kept;
        kept.reserve(text.size());
        // Texts are kept as markup, so plain text is escaped first: "a<b" becomes "a&lt;b". Other
        // formats pass as they are. A character outside Windows-1252 is left out with nothing in
        // its place: "5 ≤ 7" keeps both its spaces.
        for (const QChar c : toSingleLine(format == QLatin1String("plain") ? text.toHtmlEscaped() : text)) {
            if (cp1252::isRepresentable(c))
                kept += c;
            else
                dropped_ = true;
        }
        return kept;
    }
    bool dropped() const { return dropped_; }

private:
    bool dropped_ = false;
};

// A choice left empty is a choice the platform would not show either.
QList<GiftAnswer> shownAnswers(const GiftQuestion &question)
{
    QList<GiftAnswer> answers;
    for (const GiftAnswer &answer : question.answers) {
        // An empty answer with a positive weight stays in, so that refusal can report an empty
        // right answer rather than a missing one.
        if (!answer.text.isEmpty() || answer.weight > 0)
            answers += answer;
    }
    return answers;
}

// Gives the first reason that applies, or nothing when the question fits a row. It expects the
// answers already filtered by shownAnswers.
std::optional<Reason> refusal(const GiftQuestion &question, const QList<GiftAnswer> &answers)
{
    if (question.kind != GiftQuestion::Kind::MultipleChoice)
        return Reason::NotMultipleChoice;
    const auto right = [](const GiftAnswer &answer) { return answer.weight > 0; };
    const auto full = std::find_if(answers.cbegin(), answers.cend(), right);
    // The count is tested first because full is the end iterator when no answer has a positive
    // weight. Weights 100, 0, 0 pass; 50 and 50 fail on the count, a lone 50 on its weight.
    if (std::count_if(answers.cbegin(), answers.cend(), right) != 1 || full->weight != 100)
        return Reason::NotSingleAnswer;
    if (full->text.isEmpty())
        return Reason::EmptyRightAnswer;
    // A row has three choices, and the import loop indexes them by answer without checking again.
    // Empty wrong answers are already gone, so four answers of which one is empty still pass.
    if (answers.size() > 3)
        return Reason::TooManyChoices;
    return std::nullopt;
}

// Fills only %1 with the count; a %2 in the sentence is left for the caller's own arg. Zero takes
// the plural.
QString counted(qsizetype count, const QString &one, const QString &many)
{
    return (count == 1 ? one : many).arg(count);
}

QString named(const MultipleChoiceGiftImport::Question &question)
{
    QString name = QStringLiteral("la question %1").arg(question.number);
    if (!question.title.isEmpty())
        name += QStringLiteral(" « %1 »").arg(question.title);
    return name;
}

QString reasonText(Reason reason)
{
    switch (reason) {
    case Reason::NotMultipleChoice: return QStringLiteral("ce n'est pas une question à choix multiple");
    case Reason::NotSingleAnswer: return QStringLiteral("elle n'a pas une seule bonne réponse");
    case Reason::EmptyRightAnswer: return QStringLiteral("sa bonne réponse est vide");
    case Reason::TooManyChoices: return QStringLiteral("elle a plus de trois choix");
    // Shares the return after the switch, which also gives the function its value on every path.
    case Reason::NoRoom: break;
    }
    return QStringLiteral("la grille n'a plus de ligne libre");
}

// "a, b et c"
QString joined(const QStringList &items)
{
    // An empty list gives an empty string, a single item itself, without "et".
    if (items.size() < 2)
        return items.join(QString());
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" et ") + items.last();
}

// A message box has room for so many lines.
constexpr qsizetype kNamedAtMost = 12;

QString leftList(const QList<MultipleChoiceGiftImport::Left> &left)
{
    QStringList lines;
    // Both values go in with one arg call, so a title that contains "%2" is not mistaken for a
    // placeholder.
    for (qsizetype n = 0; n < std::min(left.size(), kNamedAtMost); ++n)
        lines += QStringLiteral("– %1 : %2").arg(named(left[n]), reasonText(left[n].reason));
    // With 15 questions left, twelve are named and the last line reads "– et 3 autres".
    if (left.size() > kNamedAtMost)
        lines += QStringLiteral("– et %1 autres").arg(left.size() - kNamedAtMost);
    return lines.join(QStringLiteral(" ;\n")) + u'.';
}

} // namespace

MultipleChoiceGiftImport importMultipleChoiceGift(QByteArrayView bytes)
{
    MultipleChoiceGiftImport import;
    const question_bank::GiftFile file = question_bank::readGift(bytes);
    import.isText = file.isText;
    import.readAsWindows1252 = file.readAsWindows1252;
    import.categories = file.hasCategory;
    ExerciseText text;
    for (const GiftQuestion &question : file.questions) {
        const QList<GiftAnswer> answers = shownAnswers(question);
        // Refused questions leave before any text is converted, so characters outside Windows-1252
        // in them do not count as dropped.
        if (const std::optional<Reason> reason = refusal(question, answers)) {
            import.left.append({{question.number, question.title}, *reason});
            continue;
        }
        MultipleChoiceGiftImport::Taken taken{{question.number, question.title}, {}};
        taken.row.question = text(question.text, question.format);
        for (qsizetype n = 0; n < answers.size(); ++n) {
            // An answer's own format wins; without one it takes the question's.
            const QString &format = answers[n].format.isEmpty() ? question.format : answers[n].format;
            // The export writes a choice's arrow as "-&gt;".
            QString choice = answers[n].text;
            // Done in HTML only: in plain text "&gt;" is literally those characters, and the
            // escaping keeps them so.
            if (format == QLatin1String("html"))
                choice.replace(QLatin1String("-&gt;"), QLatin1String("->"));
            taken.row.choices[n] = text(choice, format);
            // Copied from the converted choice, not converted from the answer again: the page
            // finds the right choice by comparing it with the exact answer as a string, so the two
            // must be identical.
            if (answers[n].weight > 0)
                taken.row.exactAnswer = taken.row.choices[n];
        }
        import.taken.append(taken);
        import.titles = import.titles || !question.title.isEmpty();
        import.feedback = import.feedback || question.hasFeedback;
    }
    import.charactersDropped = text.dropped();
    return import;
}

// A row counts as empty when all its texts are; null and empty strings compare equal.
bool holdsAnything(const MultipleChoiceExercise &exercise)
{
    return std::any_of(exercise.questions.cbegin(), exercise.questions.cend(),
                       [](const MultipleChoiceQuestion &row) { return row != MultipleChoiceQuestion{}; });
}

// To be run once for an import: a second run would append the questions without room to left
// again.
void placeImport(MultipleChoiceGiftImport &import, MultipleChoiceExercise &grid, bool add)
{
    int row = 0;
    if (add) {
        for (int n = 0; n < MultipleChoiceExercise::kQuestionCount; ++n) {
            // Rows are added after the last filled one, and gaps before it stay empty. With rows 1
            // and 4 filled, row becomes 4 and the import starts on the fifth line; with the tenth
            // filled, nothing fits.
            if (grid.questions[n] != MultipleChoiceQuestion{})
                row = n + 1;
        }
    } else {
        grid = {};
    }
    import.firstRow = row;
    import.placed = 0;
    QList<MultipleChoiceGiftImport::Left> noRoom;
    for (const MultipleChoiceGiftImport::Taken &taken : std::as_const(import.taken)) {
        if (row < MultipleChoiceExercise::kQuestionCount) {
            grid.questions[row++] = taken.row;
            ++import.placed;
        } else {
            noRoom.append({{taken.number, taken.title}, Reason::NoRoom});
        }
    }
    // In the file's order, with the others left.
    import.left += noRoom;
    // The questions without room were appended behind the refused ones; sorting by number puts
    // them back among these.
    std::stable_sort(import.left.begin(), import.left.end(),
                     [](const auto &a, const auto &b) { return a.number < b.number; });
}

QString importNotice(const MultipleChoiceGiftImport &import)
{
    QStringList sentences;
    // An empty taken list means that no question was suitable; otherwise suitable ones existed but
    // the grid was full.
    if (import.placed == 0 && import.taken.isEmpty()) {
        sentences += QStringLiteral("Aucune question n'est importée : le fichier ne contient pas de question à "
                                    "choix multiple avec une seule bonne réponse et au plus trois choix.");
    } else if (import.placed == 0) {
        sentences += QStringLiteral("Aucune question n'est importée : la grille n'a plus de ligne libre.");
    } else {
        // firstRow counts from 0, the lines shown from 1: firstRow 4 with 3 placed gives "lignes 5
        // à 7".
        const QString rows =
            import.placed == 1
                ? QStringLiteral("ligne %1").arg(import.firstRow + 1)
                : QStringLiteral("lignes %1 à %2").arg(import.firstRow + 1).arg(import.firstRow + import.placed);
        sentences +=
            counted(import.placed,
                    QStringLiteral("%1 question importée, %2 : son texte, sa bonne réponse et ses choix."),
                    QStringLiteral("%1 questions importées, %2 : le texte, la bonne réponse et les choix de chacune."))
                .arg(rows);
        // Listed only when something was placed, since only then is there a question whose title
        // or comments could be missed.
        QStringList notKept;
        if (import.titles)
            notKept += QStringLiteral("les titres (::titre::)");
        if (import.feedback)
            notKept += QStringLiteral("les commentaires des réponses (#)");
        if (import.categories)
            notKept += QStringLiteral("les catégories ($CATEGORY)");
        if (!notKept.isEmpty())
            sentences += QStringLiteral("Ne sont pas repris : %1.").arg(joined(notKept));
    }
    QList<MultipleChoiceGiftImport::Left> refused;
    QList<MultipleChoiceGiftImport::Left> noRoom;
    // The two groups are worded apart, and each keeps the order of left.
    for (const MultipleChoiceGiftImport::Left &left : import.left)
        (left.reason == Reason::NoRoom ? noRoom : refused).append(left);
    if (!noRoom.isEmpty()) {
        QStringList names;
        for (qsizetype n = 0; n < std::min(noRoom.size(), kNamedAtMost); ++n)
            names += named(noRoom[n]);
        // The remainder joins the list as its last item, so that joined puts "et" before it: "…,
        // et" never appears, only "… et 3 autres".
        if (noRoom.size() > kNamedAtMost)
            names += QStringLiteral("%1 autres").arg(noRoom.size() - kNamedAtMost);
        sentences += counted(noRoom.size(), QStringLiteral("%1 question ne tient pas dans la grille : %2."),
                             QStringLiteral("%1 questions ne tiennent pas dans la grille : %2."))
                         .arg(joined(names));
    }
    if (!refused.isEmpty()) {
        sentences += counted(refused.size(), QStringLiteral("%1 question n'est pas importée :"),
                             QStringLiteral("%1 questions ne sont pas importées :"))
                     + u'\n' + leftList(refused);
    }
    if (import.readAsWindows1252)
        sentences += QStringLiteral("Le fichier n'est pas en UTF-8 : il a été lu en Windows-1252.");
    // With nothing placed, no text in the grid has lost a character.
    if (import.charactersDropped && import.placed > 0)
        sentences += QStringLiteral("Les caractères hors du jeu Windows-1252 ont été retirés des textes.");
    return sentences.join(u'\n');
}

// The message for a file whose isText is false; importNotice does not look at that flag, so the
// caller has to choose between the two.
QString notTextMessage(const QString &path)
{
    return QStringLiteral("Le fichier %1 n'est pas un fichier texte : il ne contient pas de questions GIFT.")
        .arg(fileio::nativePath(path));
}
