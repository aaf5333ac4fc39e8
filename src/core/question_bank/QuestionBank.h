#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <variant>

// The questions of an exercise as a learning platform's question bank
// holds them, whatever the file format. A text named html is the teacher's
// markup and reaches the platform as it stands; the others are plain text,
// escaped wherever they meet markup.
namespace question_bank {

struct Choice
{
    QString html;
    bool right = false;
};

// One right choice among the others.
struct SingleChoiceQuestion
{
    QString name;
    QString html;
    QList<Choice> choices;
};

// The student types the answer; accents count, and case too where the
// format can say so (Moodle XML; GIFT cannot).
struct ShortAnswerQuestion
{
    QString name;
    QString html;
    QString answer;
};

// A sentence with one gap, and the hint shown beside the gap.
struct Gap
{
    QString name; // for a format that makes a question of each sentence
    QString beforeHtml;
    QString hint;
    QString answer;
    QString afterHtml;
};

// Sentences whose gaps are filled from one set of words: every gap's
// answer and the other words offered beside them.
struct MissingWordsQuestion
{
    QString name;
    QList<Gap> gaps;
    QStringList otherWords;
};

using Question = std::variant<SingleChoiceQuestion, ShortAnswerQuestion, MissingWordsQuestion>;

struct Bank
{
    QString category; // the exercise's name
    QList<Question> questions;
    // The numbers of the items that hold text but make no question, and why.
    QList<int> skippedItems;
    QString skipReason;
};

// What a platform's text may hold: the control characters a file may
// carry (line breaks inside a line included) become spaces. Shared by the
// writers and the reader, so a text comes back as it was exported.
QString platformText(QString text);
// A text the platform trims to nothing: an answer it would drop.
bool isBlank(const QString &text);
// A typed answer as the platform compares it: "*" matches anything there
// unless escaped.
QString literalAnswer(const QString &answer);

} // namespace question_bank
