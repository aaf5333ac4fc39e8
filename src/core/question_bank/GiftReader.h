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
    double weight = 0; // percent: 100 for "=", 0 for "~" without a weight
};

struct GiftQuestion
{
    enum class Kind { MultipleChoice, Other };
    Kind kind = Kind::Other;
    QString title;
    QString format; // "html", "moodle", "plain", "markdown", or empty
    // The text, with "_____" where the answers stood inside it.
    QString text;
    QList<GiftAnswer> answers; // of a multiple choice
};

// UTF-8, with or without byte order mark; the category lines and the
// comments are no questions.
QList<GiftQuestion> readGift(QByteArrayView bytes);

} // namespace question_bank
