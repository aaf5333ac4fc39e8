#pragma once

#include "classroom/HomeworkCode.h"
#include "classroom/ResultsTable.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>

// A class session: the adaptive pages of its exercises, built in memory
// and served behind a random code, and the results the students' pages
// send. It knows nothing of sockets: a request in, a reply out, so the
// rules hold whatever carries them.
//
// The addresses, all under /CODE (every other path is 404):
//   GET  /CODE, /CODE/   the start page: the pseudonym, then the exercises
//   GET  /CODE/N         the Nth exercise's page (1, 2...), with the
//                        session's script
//   POST /CODE/eleves    {"pseudonym": "..."} -> {"token": "..."}
//   POST /CODE/resultats {"token", "exercise" (1, 2...), "run", "items",
//                        "score", "complete"}: a page's whole state
namespace classroom {

inline constexpr int kMaxStudents = 200;
inline constexpr qsizetype kMaxBodyBytes = 4096;
inline constexpr int kMaxPseudonymLength = 40;
// The items a page may report: a word path's hundred squares.
inline constexpr int kMaxItems = 100;

struct SessionExercise
{
    QString title; // as the start page lists it
    QByteArray page; // the adaptive page, UTF-8
};

struct Request
{
    QByteArray method; // "GET", "POST"...
    QByteArray path; // as sent, percent-encoding and all
    QByteArray body;
};

struct Reply
{
    int status = 404;
    QByteArray contentType;
    QByteArray body;
};

class ClassSession : public QObject
{
    Q_OBJECT

public:
    explicit ClassSession(QList<SessionExercise> exercises, QObject *parent = nullptr);

    // At least 64 random bits, in letters and digits that read unmistakably.
    QString code() const { return code_; }
    Reply answer(const Request &request);

    ResultsTable table() const;
    int studentCount() const { return int(students_.size()); }

    // The homework codes pasted by the teacher, one a line, each checked
    // against the session's exercises and added to the table as a student
    // of its own. Returns the French sentence for each line refused, which
    // names the line; nothing for a blank line.
    QStringList addHomeworkCodes(const QString &lines);

Q_SIGNALS:
    void tableChanged();

private:
    struct ItemState
    {
        double share = -1; // -1 not done, then 0 (tried) to 1 (right at once)
        QByteArray run; // the page load that set it
    };
    struct ExerciseState
    {
        bool opened = false;
        QMap<int, ItemState> items; // by the page's item number
        int reportedScore = 0;
        bool complete = false;
        qint64 openedAt = 0;
        qint64 changedAt = 0;
        int givenScore = -1; // a homework code's score, when it came from one
    };
    struct Student
    {
        QString pseudonym;
        QList<ExerciseState> exercises;
        double allowance = 0; // requests it may still send at once
        qint64 allowanceAt = 0;
    };

    Reply startPage() const;
    Reply exercisePage(int exercise) const;
    Reply join(const QByteArray &body);
    Reply result(const QByteArray &body);
    bool allowed(Student &student);
    QString uniquePseudonym(const QString &typed) const;

    QString code_;
    QList<SessionExercise> exercises_;
    QList<int> itemCounts_; // 0 until a page reports its items
    QList<QByteArray> pages_; // as served, with the session's script
    QStringList identities_; // each page's, for its homework codes
    QSet<QString> codesAdded_;
    QList<Student> students_;
    QHash<QByteArray, qsizetype> studentOfToken_;
    QElapsedTimer clock_;
};

} // namespace classroom
