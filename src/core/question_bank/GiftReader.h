#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

// Reads GIFT, the plain-text format of a learning platform's question
// bank, as far as an exercise can take its questions: any bytes read
// without failing, what is not understood being a question of another
// kind rather than an error.
namespace question_bank {

struct GiftAnswer
{
    QString text;
    QString format; // its own "[html]", "[plain]"..., or empty for the question's
    double weight = 0; // percent: 100 for "=", 0 for "~" without a weight
};

struct GiftQuestion
{
    enum class Kind { MultipleChoice, Other };
    Kind kind = Kind::Other;
    int number = 0; // its place among the file's questions, from 1
    QString title;
    QString format; // "html", "moodle", "plain", "markdown", or empty
    // The text, with "_____" where the answers stood inside it.
    QString text;
    QList<GiftAnswer> answers; // of a multiple choice
    bool hasFeedback = false; // after "#" in its answers
};

struct GiftFile
{
    bool isText = true; // false: bytes no text file holds, and no question read
    bool readAsWindows1252 = false;
    bool hasCategory = false;
    QList<GiftQuestion> questions;
};

// UTF-8, UTF-16 or UTF-32 after their byte order mark, UTF-8 without one
// when the bytes are valid UTF-8, Windows-1252 otherwise; the category
// lines and the comments are no questions.
GiftFile readGift(QByteArrayView bytes);

} // namespace question_bank
