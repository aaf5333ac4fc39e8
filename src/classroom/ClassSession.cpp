/*
 * Turns each request into a reply from state held in memory, and derives the teacher's table from
 * that same state. answer() settles path, method and body size, then hands over to a page, to
 * join() or to result(). join() appends a student and files its index under a new token; result()
 * finds the student by that token, checks the whole state, then merges it. addHomeworkCodes()
 * appends finished students that have no token. Students are appended here and not removed or
 * reordered, which keeps the indexes in studentOfToken_ right. Nothing locks, so calls must come
 * one at a time.
 */
#include "classroom/ClassSession.h"

#include "classroom/SessionPages.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace classroom {
namespace {

// No 0/o nor 1/l to mistake on a classroom screen: 32 symbols, 5 bits each.
const char kCodeSymbols[] = "abcdefghijkmnpqrstuvwxyz23456789";
constexpr int kCodeLength = 13; // 65 bits

// A student's page sends a state at each verdict; a burst beyond this is
// refused with 429 and sent again later by the page.
constexpr double kBurst = 20;
// An allowance spent to nothing is full again after 20 / 2 = 10 seconds.
constexpr double kPerSecond = 2;

// The bound 32 is the number of symbols before the string's closing zero; a longer or shorter
// alphabet needs it changed too.
QString randomCode()
{
    QString code;
    for (int n = 0; n < kCodeLength; ++n)
        code += QLatin1Char(kCodeSymbols[QRandomGenerator::system()->bounded(32)]);
    return code;
}

QByteArray randomToken()
{
    QByteArray bytes(16, Qt::Uninitialized);
    // fillRange counts 32-bit words: 16 bytes make 4. A length that is no multiple of 4 would
    // leave its last bytes uninitialised.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
    return bytes.toHex();
}

Reply reply(int status, QByteArray body = {}, QByteArray contentType = "text/plain; charset=utf-8")
{
    return Reply{status, std::move(contentType), std::move(body)};
}

Reply json(const QJsonObject &object)
{
    return reply(200, QJsonDocument(object).toJson(QJsonDocument::Compact), "application/json");
}

// Valid JSON that is no object, such as [1], also sets ok to false. The object returned is then
// empty, so a caller may read from it before it looks at ok, as join() does.
QJsonObject jsonObject(const QByteArray &body, bool &ok)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    ok = error.error == QJsonParseError::NoError && document.isObject();
    return document.object();
}

// A name for the teacher's table: shown as typed, but on one line.
bool acceptablePseudonym(const QString &pseudonym)
{
    // Counted in code points, as Array.from does in the start page's script: an emoji beyond the
    // 16-bit range is one character here but two in size().
    if (pseudonym.isEmpty() || pseudonym.toUcs4().size() > kMaxPseudonymLength)
        return false;
    return std::none_of(pseudonym.begin(), pseudonym.end(), [](QChar c) {
        const QChar::Category category = c.category();
        return category == QChar::Other_Control || category == QChar::Separator_Line
               || category == QChar::Separator_Paragraph || c.isNonCharacter();
    });
}

// A number sent as a string, "5", is refused, as isDouble() is false for it. Both bounds are
// included.
bool isNumberIn(const QJsonValue &value, double low, double high)
{
    return value.isDouble() && value.toDouble() >= low && value.toDouble() <= high;
}

// The page's item number, "1" to "100", written as a page writes it.
int itemNumber(const QString &key)
{
    static const QRegularExpression number(QStringLiteral("^[1-9][0-9]{0,2}$"));
    const int item = number.match(key).hasMatch() ? key.toInt() : 0;
    // "101" fits the pattern and stops here; "01" or "1.5" already gave 0, which result() takes as
    // a refusal.
    return item <= kMaxItems ? item : 0;
}

} // namespace

// pages_, identities_ and itemCounts_ run parallel to exercises_: index 0 is exercise 1 of the
// addresses. The list keeps its size afterwards, and each student's states are sized by it.
ClassSession::ClassSession(QList<SessionExercise> exercises, QObject *parent)
    : QObject(parent), code_(randomCode()), exercises_(std::move(exercises))
{
    itemCounts_.fill(0, exercises_.size());
    for (qsizetype n = 0; n < exercises_.size(); ++n) {
        pages_ += sessionExercisePage(exercises_[n].page, code_, int(n + 1), int(exercises_.size()));
        // Has to come before the clear below, which empties the text it searches.
        identities_ += pageIdentity(exercises_[n].page);
        exercises_[n].page.clear(); // held once, as served
    }
    clock_.start();
}

// An unknown path gets 404 whatever its method, and a body is measured before its JSON is parsed.
// The path must come without its query: with "?suite=2" still attached it equals none of these.
Reply ClassSession::answer(const Request &request)
{
    // Paths are compared as sent, encoded: nothing is decoded, joined or
    // looked up, so nothing but these few paths can ever be answered.
    const QByteArray root = '/' + code_.toLatin1();
    if (!request.path.startsWith(root))
        return reply(404);
    const QByteArray rest = request.path.mid(root.size());
    const bool get = request.method == "GET" || request.method == "HEAD";
    const bool post = request.method == "POST";
    if (rest.isEmpty() || rest == "/")
        return get ? startPage() : reply(405);
    if (rest == "/eleves" || rest == "/resultats") {
        if (!post)
            return reply(405);
        if (request.body.size() > kMaxBodyBytes)
            return reply(413);
        return rest == "/eleves" ? join(request.body) : result(request.body);
    }
    static const QRegularExpression exercisePath(QStringLiteral("^/[1-9][0-9]{0,3}$"));
    if (exercisePath.match(QString::fromLatin1(rest)).hasMatch()) {
        const int exercise = rest.mid(1).toInt();
        // A number past the last exercise falls through to 404, even for a POST.
        if (exercise <= exercises_.size())
            return get ? exercisePage(exercise) : reply(405);
    }
    return reply(404);
}

Reply ClassSession::startPage() const
{
    QStringList titles;
    for (const SessionExercise &exercise : exercises_)
        titles += exercise.title;
    // The qualifier reaches the free function; the bare name would find this method.
    return reply(200, classroom::startPage(code_, titles), "text/html; charset=utf-8");
}

Reply ClassSession::exercisePage(int exercise) const
{
    // exercise counts from 1 and is not checked here: answer() has kept it within the list.
    return reply(200, pages_[exercise - 1], "text/html; charset=utf-8");
}

// Tries "Léa", then "Léa (2)", "Léa (3)" until one is free. The comparison is exact, so "léa" is
// another name, and the suffix may take the result past kMaxPseudonymLength.
QString ClassSession::uniquePseudonym(const QString &typed) const
{
    QSet<QString> taken;
    for (const Student &student : students_)
        taken.insert(student.pseudonym);
    QString pseudonym = typed;
    for (int n = 2; taken.contains(pseudonym); ++n)
        pseudonym = QStringLiteral("%1 (%2)").arg(typed).arg(n);
    return pseudonym;
}

Reply ClassSession::join(const QByteArray &body)
{
    bool ok = false;
    const QJsonObject object = jsonObject(body, ok);
    const QString pseudonym = object.value(QLatin1String("pseudonym")).toString().trimmed();
    if (!ok || !acceptablePseudonym(pseudonym))
        return reply(400);
    // Students added by homework codes count here too.
    if (students_.size() >= kMaxStudents)
        return reply(429, QStringLiteral("La séance est complète.").toUtf8());
    QByteArray token = randomToken();
    while (studentOfToken_.contains(token))
        token = randomToken();
    Student student;
    student.pseudonym = uniquePseudonym(pseudonym);
    student.exercises.resize(exercises_.size());
    student.allowance = kBurst;
    student.allowanceAt = clock_.elapsed();
    // The size before the append is the index the new student will get, so this line has to
    // precede it.
    studentOfToken_.insert(token, students_.size());
    students_ += student;
    emit tableChanged();
    // The name goes back as kept, since it may have gained a suffix such as "(2)".
    return json({{QStringLiteral("token"), QString::fromLatin1(token)},
                 {QStringLiteral("pseudonym"), students_.last().pseudonym}});
}

bool ClassSession::allowed(Student &student)
{
    const qint64 now = clock_.elapsed();
    // Regained by elapsed time: from 0, 1500 ms give 1500 * 2 / 1000 = 3 requests, and a long
    // pause stops at 20. Fractions are kept, and the time moves on at a refusal too, so no
    // interval is credited twice.
    student.allowance = std::min(kBurst, student.allowance + (now - student.allowanceAt) * kPerSecond / 1000);
    student.allowanceAt = now;
    if (student.allowance < 1)
        return false;
    student.allowance -= 1;
    return true;
}

// Finds the student, spends one request, checks, then merges. A malformed state costs the student
// a request as a good one does; an unknown token costs nobody any. Up to the merge, the allowance
// is all that changes.
Reply ClassSession::result(const QByteArray &body)
{
    bool ok = false;
    const QJsonObject object = jsonObject(body, ok);
    if (!ok)
        return reply(400);
    const auto found = studentOfToken_.constFind(object.value(QLatin1String("token")).toString().toLatin1());
    if (found == studentOfToken_.constEnd())
        return reply(403);
    Student &student = students_[*found];
    if (!allowed(student))
        return reply(429);

    static const QRegularExpression runPattern(QStringLiteral("^[0-9a-z]{1,32}$"));
    const QJsonValue exerciseValue = object.value(QLatin1String("exercise"));
    const QString run = object.value(QLatin1String("run")).toString();
    const QJsonValue score = object.value(QLatin1String("score"));
    const QJsonValue complete = object.value(QLatin1String("complete"));
    if (!isNumberIn(exerciseValue, 1, double(exercises_.size())) || exerciseValue.toDouble() != exerciseValue.toInt()
        || !runPattern.match(run).hasMatch() || !isNumberIn(score, 0, 100) || !complete.isBool())
        return reply(400);
    const int exercise = exerciseValue.toInt() - 1;

    // Every part checked before anything is kept: a state is taken whole
    // or not at all.
    QMap<int, double> shares;
    // Stays 0 for a page that reports no items; the score it sends is then used instead.
    int count = 0;
    const QJsonValue items = object.value(QLatin1String("items"));
    if (!items.isUndefined()) {
        const QJsonValue countValue = items.toObject().value(QLatin1String("count"));
        const QJsonValue sharesValue = items.toObject().value(QLatin1String("shares"));
        if (!items.isObject() || !isNumberIn(countValue, 1, kMaxItems) || countValue.toDouble() != countValue.toInt()
            || !sharesValue.isObject())
            return reply(400);
        count = countValue.toInt();
        // The first count kept for an exercise holds for the whole class, since table() divides
        // the shares earned by it.
        if (itemCounts_[exercise] != 0 && itemCounts_[exercise] != count)
            return reply(400);
        const QJsonObject sharesObject = sharesValue.toObject();
        if (sharesObject.size() > count)
            return reply(400);
        for (auto share = sharesObject.begin(); share != sharesObject.end(); ++share) {
            const int item = itemNumber(share.key());
            // The number is held against kMaxItems, not count: items 1, 2 and 5 of a count of 3
            // pass.
            if (item == 0 || !isNumberIn(share.value(), 0, 1))
                return reply(400);
            shares.insert(item, share.value().toDouble());
        }
    }

    ExerciseState &state = student.exercises[exercise];
    const qint64 now = clock_.elapsed();
    bool changed = false;
    if (!state.opened) {
        state.opened = true;
        state.openedAt = now;
        changed = true;
    }
    if (count != 0 && itemCounts_[exercise] == 0)
        itemCounts_[exercise] = count;
    // An item keeps its first outcome. Only the run that tried it (a page
    // load, and the loads that take its work up again) may then earn it,
    // as its page counts: a page that starts over is a new run, and its
    // new tries count for nothing.
    for (auto share = shares.begin(); share != shares.end(); ++share) {
        const auto kept = state.items.find(share.key());
        if (kept == state.items.end()) {
            // With count items already kept, a further number is dropped without an error, so the
            // shares cannot add up to more than count.
            if (state.items.size() < count) {
                state.items.insert(share.key(), ItemState{share.value(), run.toLatin1()});
                changed = true;
            }
        } else if (kept->share == 0 && share.value() > 0 && kept->run == run.toLatin1()) {
            // Only a 0 can be raised, and once: 0 then 0.5 from the same run keeps 0.5, and a
            // later 1 changes nothing.
            kept->share = share.value();
            changed = true;
        }
    }
    if (count == 0 && !state.complete) {
        // Without items the score follows each report, down as well as up, until one says
        // complete; later reports are ignored.
        const int reported = qRound(score.toDouble());
        changed = changed || reported != state.reportedScore || complete.toBool();
        state.reportedScore = reported;
        state.complete = complete.toBool();
    } else if (count != 0 && !state.complete && state.items.size() >= count) {
        // Derived from the items kept, not from the page's own flag. An item at 0 may still earn
        // its share after this.
        state.complete = true;
        changed = true;
    }
    if (changed) {
        // A state that brings nothing new, such as one sent twice, does not lengthen the time
        // shown.
        state.changedAt = now;
        emit tableChanged();
    }
    return reply(204);
}

// Each line is matched to an exercise first, then held against the codes already added, then
// against the room left. A refused line does not stop the ones after it.
QStringList ClassSession::addHomeworkCodes(const QString &lines)
{
    QStringList refusals;
    bool added = false;
    const QStringList codes = lines.split(QLatin1Char('\n'));
    for (qsizetype line = 0; line < codes.size(); ++line) {
        const QString code = codes[line].trimmed();
        if (code.isEmpty())
            continue;
        // Blank lines are counted too, so the number is that of the line as pasted.
        const auto refuse = [&](const QString &why) {
            refusals += QStringLiteral("Ligne %1 : %2").arg(line + 1).arg(why);
        };
        HomeworkResult result;
        qsizetype exercise = -1;
        bool otherExercise = false;
        // Stops at the first exercise that accepts the code. With three exercises, a code for the
        // second gives OtherExercise, then Valid, and the third is not tried.
        for (qsizetype n = 0; n < identities_.size() && exercise < 0; ++n) {
            const CodeCheck check = readHomeworkCode(code, identities_[n], result);
            if (check == CodeCheck::Valid)
                exercise = n;
            otherExercise = otherExercise || check == CodeCheck::OtherExercise;
        }
        if (exercise < 0) {
            refuse(otherExercise ? QStringLiteral("ce code est celui d'un autre exercice.")
                                 : QStringLiteral("ce code est mal recopié (une lettre changée, oubliée ou en "
                                                  "trop) : demandez-le à nouveau à l'élève."));
            continue;
        }
        // Compared in lower case, so that the same code with its last letters in capitals is still
        // found.
        if (codesAdded_.contains(code.toLower())) {
            refuse(QStringLiteral("ce code est déjà dans le tableau."));
            continue;
        }
        if (students_.size() >= kMaxStudents) {
            refuse(QStringLiteral("le tableau est complet (%1 élèves).").arg(kMaxStudents));
            continue;
        }
        codesAdded_.insert(code.toLower());
        Student student;
        student.pseudonym = uniquePseudonym(result.pseudonym.left(kMaxPseudonymLength));
        student.exercises.resize(exercises_.size());
        ExerciseState &state = student.exercises[exercise];
        // Both times stay 0, so this student's time reads 0:00.
        state.opened = true;
        state.complete = true;
        state.givenScore = result.score;
        for (auto item = result.items.begin(); item != result.items.end(); ++item) {
            if (item.key() <= kMaxItems)
                state.items.insert(item.key(), ItemState{item.value() ? 1.0 : 0.0, {}});
        }
        students_ += student;
        added = true;
    }
    if (added)
        emit tableChanged();
    return refusals;
}

// Columns come first: the items that some student has, sorted because a QSet has no order. Each
// row then runs through those same columns, so its outcomes line up with them.
ResultsTable ClassSession::table() const
{
    ResultsTable table;
    for (qsizetype n = 0; n < exercises_.size(); ++n) {
        QSet<int> numbers;
        for (const Student &student : students_) {
            for (auto item = student.exercises[n].items.begin(); item != student.exercises[n].items.end(); ++item)
                numbers.insert(item.key());
        }
        QList<int> items(numbers.begin(), numbers.end());
        std::sort(items.begin(), items.end());
        table.exercises += ExerciseColumns{exercises_[n].title, items};
    }
    for (const Student &student : students_) {
        StudentRow row{student.pseudonym, {}};
        for (qsizetype n = 0; n < exercises_.size(); ++n) {
            const ExerciseState &state = student.exercises[n];
            ExerciseRow exercise;
            exercise.opened = state.opened;
            exercise.complete = state.complete;
            // From 5000 to 192999 ms gives 187 seconds. After a single state both times are equal,
            // hence 0.
            exercise.seconds = (state.changedAt - state.openedAt) / 1000;
            double earned = 0;
            for (const int item : table.exercises[n].items) {
                const auto kept = state.items.find(item);
                if (kept == state.items.end()) {
                    exercise.items += Outcome::NotDone;
                    continue;
                }
                earned += kept->share;
                // Only a full share shows as Right; 0.5 shows as Wrong and still counts in the
                // score.
                exercise.items += kept->share == 1 ? Outcome::Right : Outcome::Wrong;
            }
            // Divided by the exercise's count, so items not done weigh as 0: shares 1, 0.5 and 1
            // of 8 items give 250 / 8 = 31.25, so 31.
            exercise.score = itemCounts_[n] > 0 ? int(std::lround(100 * earned / itemCounts_[n])) : state.reportedScore;
            // 0 is a score a code can give; -1 means there is none.
            if (state.givenScore >= 0)
                exercise.score = state.givenScore;
            row.exercises += exercise;
        }
        table.students += row;
    }
    return table;
}

} // namespace classroom
