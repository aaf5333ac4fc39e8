#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// The "code de résultat" of an adaptive page done alone, as a student
// copies it into a message: pseudonym-exercise-score-outcomes-checksum.
// Its checksum (20 bits) catches typing mistakes, not cheating: the page
// that makes it is the student's.
namespace classroom {

struct HomeworkResult
{
    QString pseudonym;
    QString identity; // the exercise's, six letters and digits
    int score = 0;
    QMap<int, bool> items; // by item number: right at the first try
};

enum class CodeCheck { Valid, Mistyped, OtherExercise };

// The identity an adaptive page names itself by; empty for another page.
QString pageIdentity(const QByteArray &page);

// Reads code (spaces around it ignored; letters in either case but the
// pseudonym's). Valid only for the exercise of that identity.
CodeCheck readHomeworkCode(const QString &code, const QString &identity, HomeworkResult &result);

// The code a page gives for this result, as its script writes it.
QString homeworkCode(const HomeworkResult &result);

} // namespace classroom
