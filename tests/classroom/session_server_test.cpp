// The class session as the network sees it, on 127.0.0.1: what it serves,
// what it refuses, and that no hostile request changes the results or
// stops the server from answering the next student.
#include "classroom/ClassSession.h"
#include "classroom/SessionExercises.h"
#include "classroom/SessionServer.h"
#include "tests/support/HttpClient.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QTest>
#include <QThread>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using namespace classroom;
using http_client::Answer;
using http_client::Client;

namespace {

// Talks HTTP to a real SessionServer on a free loopback port and compares the answers with the
// ClassSession behind it. init() builds a new session of two exercises and a new server for each
// test and each data row, so no student or result carries over. A test usually joins to get a
// token, posts results with it, then reads session_ directly. Requests are read on the server's
// own thread but answered on the test's thread, so nothing is answered unless that thread runs its
// event loop.
QByteArray resultBody(const QByteArray &token, int exercise, const QByteArray &run, const QByteArray &shares,
                      int count = 3)
{
    // The pieces are pasted in without escaping, so a row can send markup or shares of the wrong
    // type. The score and "complete" are fixed, which lets tests show that the session works out
    // both by itself.
    return R"({"token":")" + token + R"(","exercise":)" + QByteArray::number(exercise) + R"(,"run":")" + run
           + R"(","score":0,"complete":false,"items":{"count":)" + QByteArray::number(count) + R"(,"shares":)" + shares
           + "}}";
}

} // namespace

class SessionServerTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ClassSession> session_;
    // Works on *session_ by reference, so the session has to outlive it: it is declared after it
    // and released before it in cleanup().
    std::unique_ptr<SessionServer> server_;
    // 0 means that listening failed; init() stops the test there with the server's reason.
    quint16 port_ = 0;
    // Kept with its leading slash, ready to put before a path; mid(1) gives the bare code.
    QByteArray code_;

    // Returns the new student's token, or an empty array if the answer holds none, so a non-empty
    // result also proves that the server still answers.
    QByteArray join(Client &client, const QString &pseudonym)
    {
        const Answer answer =
            client.post(code_ + "/eleves", QJsonDocument(QJsonObject{{u"pseudonym"_s, pseudonym}}).toJson());
        return QJsonDocument::fromJson(answer.body).object().value(u"token"_s).toString().toLatin1();
    }

private slots:
    void init()
    {
        QList<SessionExercise> exercises;
        // The order gives the numbers: capitales is exercise 1, espanol exercise 2.
        for (const QString &fixture : {u"multiple_choice/capitales.TLB"_s, u"word_market/espanol.TLA"_s}) {
            const FileResult<SessionExercise> exercise =
                sessionExerciseFromFile(QStringLiteral(LEXIMA_FIXTURES) + u'/' + fixture);
            QVERIFY2(exercise.ok(), qPrintable(exercise.error()));
            exercises += exercise.value();
        }
        session_ = std::make_unique<ClassSession>(exercises);
        server_ = std::make_unique<SessionServer>(*session_);
        QString failure;
        port_ = server_->listenOn({QHostAddress::LocalHost}, 0, failure);
        QVERIFY2(port_ != 0, qPrintable(failure));
        code_ = '/' + session_->code().toLatin1();
    }

    void cleanup()
    {
        server_.reset();
        session_.reset();
    }

    void servesOnlyTheSessionsPaths_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<int>("status");
        // CODE stands for the session's code, which is not known yet: Qt Test calls this function
        // before init() has made the session.
        QTest::newRow("start page") << QByteArray("CODE") << 200;
        QTest::newRow("start page, slash") << QByteArray("CODE/") << 200;
        QTest::newRow("first exercise") << QByteArray("CODE/1") << 200;
        QTest::newRow("second exercise") << QByteArray("CODE/2") << 200;
        QTest::newRow("no third exercise") << QByteArray("CODE/3") << 404;
        QTest::newRow("exercise 0") << QByteArray("CODE/0") << 404;
        // Paths are matched as written, not as numbers: 01 is not another name for exercise 1.
        QTest::newRow("leading zero") << QByteArray("CODE/01") << 404;
        QTest::newRow("root") << QByteArray("") << 404;
        QTest::newRow("wrong code") << QByteArray("CODEx") << 404;
        QTest::newRow("dot dot") << QByteArray("CODE/../etc/passwd") << 404;
        QTest::newRow("encoded dot dot") << QByteArray("CODE/%2e%2e/%2e%2e/etc/passwd") << 404;
        // An encoded slash does not separate path parts, so this is one unknown name and not the
        // first exercise.
        QTest::newRow("encoded slash") << QByteArray("CODE%2F1") << 404;
        QTest::newRow("encoded slash inside") << QByteArray("CODE/..%2F..%2Fetc%2Fpasswd") << 404;
        QTest::newRow("absolute path") << QByteArray("CODE//etc/passwd") << 404;
        QTest::newRow("backslash") << QByteArray("CODE/..\\..\\README.md") << 404;
        QTest::newRow("source file name") << QByteArray("CODE/capitales.TLB") << 404;
        // The path exists but takes only posts, hence 405 and not 404.
        QTest::newRow("results by GET") << QByteArray("CODE/resultats") << 405;
    }

    void servesOnlyTheSessionsPaths()
    {
        QFETCH(QByteArray, path);
        QFETCH(int, status);
        path.replace("CODE", code_.mid(1));
        Client client(port_);
        const Answer answer = client.get('/' + path);
        QCOMPARE(answer.status, status);
        if (status == 200) {
            // The policy forbids whatever it does not name, so the page needs connect-src 'self'
            // to send its results back to this server.
            QVERIFY(answer.headers.contains("Content-Security-Policy: default-src 'none';"));
            QVERIFY(answer.headers.contains("connect-src 'self'"));
        }
    }

    void aWrongCodeByOneLetterIsNotFound()
    {
        QByteArray wrong = code_;
        // Index 0 is the slash, so this changes the first letter of the code itself, and always to
        // a different one.
        wrong[1] = wrong[1] == 'a' ? 'b' : 'a';
        Client client(port_);
        QCOMPARE(client.get(wrong).status, 404);
        QCOMPARE(client.get(wrong + "/1").status, 404);
    }

    void theExercisePageCarriesTheSessionScript()
    {
        Client client(port_);
        const Answer page = client.get(code_ + "/2");
        QVERIFY(page.body.contains("leximascore"));
        // The script is told the code, the page's own number and how many exercises there are;
        // without the first two it could not address its results.
        QVERIFY(page.body.contains(QByteArray("var code = '" + code_.mid(1) + "', exercise = 2, count = 2;")));
        QVERIFY(page.body.endsWith("</script>\n</body>\n</html>\n"));
    }

    void refusedResultsChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        // Valid on its own, so that a row using it is refused for the one thing it changes.
        const QByteArray shares = R"({"1":1})";
        QTest::newRow("not JSON") << QByteArray("{\"token\":") << 400;
        QTest::newRow("an array") << QByteArray("[1,2]") << 400;
        // As long as a token might be but not given to anyone here: a well-formed body from an
        // unknown student gets 403, where a malformed one gets 400.
        QTest::newRow("another token") << resultBody(QByteArray(32, 'a'), 1, "r1", shares) << 403;
        QTest::newRow("no token") << resultBody("", 1, "r1", shares) << 403;
        QTest::newRow("no such exercise") << resultBody("TOKEN", 3, "r1", shares) << 400;
        QTest::newRow("exercise 0") << resultBody("TOKEN", 0, "r1", shares) << 400;
        QTest::newRow("a run with markup") << resultBody("TOKEN", 1, "<b>", shares) << 400;
        QTest::newRow("a share above 1") << resultBody("TOKEN", 1, "r1", R"({"1":2})") << 400;
        QTest::newRow("a share as text") << resultBody("TOKEN", 1, "r1", R"({"1":"1"})") << 400;
        QTest::newRow("item 0") << resultBody("TOKEN", 1, "r1", R"({"0":1})") << 400;
        // Items run from 1 to 100, so 0 and 101 are the nearest refused values on either side.
        QTest::newRow("item 101") << resultBody("TOKEN", 1, "r1", R"({"101":1})") << 400;
        // Item 2 would be a valid number, but the body declares only one item.
        QTest::newRow("more shares than items") << resultBody("TOKEN", 1, "r1", R"({"1":1,"2":1})", 1) << 400;
        QTest::newRow("a thousand items") << resultBody("TOKEN", 1, "r1", shares, 1000) << 400;
        // The run would be refused for its length anyway, with 400; 413 shows that the size is
        // judged first.
        QTest::newRow("one megabyte") << resultBody("TOKEN", 1, QByteArray(1 << 20, 'a'), shares) << 413;
        // One byte more than 4096. Blanks are not JSON either, yet the answer is about the size.
        QTest::newRow("4097 bytes") << QByteArray(4097, ' ') << 413;
    }

    void refusedResultsChangeNothing()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        Client client(port_);
        const QByteArray token = join(client, u"Léa"_s);
        QVERIFY(!token.isEmpty());
        // Taken after joining, so it already holds the student and any later difference comes from
        // the refused body.
        const QByteArray before = toCsv(session_->table());
        body.replace("TOKEN", token);
        QCOMPARE(client.post(code_ + "/resultats", body).status, status);
        QCOMPARE(toCsv(session_->table()), before);
        // The server still answers, on this connection or a new one.
        Client next(port_);
        QVERIFY(!join(next, u"Noé"_s).isEmpty());
    }

    void pseudonyms_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("kept");
        // Spaces at both ends are dropped before the name is kept, which also makes the row of
        // three spaces an empty name.
        QTest::newRow("a first name") << u"  Léa "_s << 200 << u"Léa"_s;
        QTest::newRow("markup, kept as text")
            << u"<img src=x onerror=alert(1)>"_s << 200 << u"<img src=x onerror=alert(1)>"_s;
        // The limit counts characters, not bytes: forty é take 80 bytes in UTF-8 and are accepted.
        QTest::newRow("forty letters") << QString(40, u'é') << 200 << QString(40, u'é');
        QTest::newRow("forty-one letters") << QString(41, u'a') << 400 << QString();
        // Too long for a name, but the body is already over the size limit, so it gets 413 and not
        // 400.
        QTest::newRow("ten thousand letters") << QString(10000, u'a') << 413 << QString();
        QTest::newRow("empty") << u"   "_s << 400 << QString();
        QTest::newRow("a line break") << u"Léa\nNoé"_s << 400 << QString();
    }

    void pseudonyms()
    {
        QFETCH(QString, typed);
        QFETCH(int, status);
        QFETCH(QString, kept);
        Client client(port_);
        const Answer answer =
            client.post(code_ + "/eleves", QJsonDocument(QJsonObject{{u"pseudonym"_s, typed}}).toJson());
        QCOMPARE(answer.status, status);
        const ResultsTable table = session_->table();
        // A refused name must leave no student behind, not even one without a name.
        QCOMPARE(table.students.size(), status == 200 ? 1 : 0);
        if (status == 200)
            QCOMPARE(table.students.first().pseudonym, kept);
    }

    void aBurstIsRefusedAndTheServerGoesOn()
    {
        Client client(port_);
        const QByteArray token = join(client, u"Léa"_s);
        const QByteArray body = resultBody(token, 1, "r1", R"({"1":1})");
        QCOMPARE(client.post(code_ + "/resultats", body).status, 204);
        const QByteArray before = toCsv(session_->table());
        int refused = 0;
        for (int n = 0; n < 10000; ++n) {
            // The burst claims that item 1 was wrong after it was recorded as right. Posts let
            // through with 204 must therefore change the table no more than those refused with
            // 429.
            const int status = client.post(code_ + "/resultats", resultBody(token, 1, "r1", R"({"1":0})")).status;
            QVERIFY(status == 204 || status == 429);
            refused += status == 429;
        }
        // Without this the test would also pass on a server that limits nothing, as each post may
        // be answered 204.
        QVERIFY(refused > 0);
        QCOMPARE(toCsv(session_->table()), before);
        // The limit must not shut out the rest of the class: another student, from the same
        // address, can still join.
        Client next(port_);
        QVERIFY(!join(next, u"Noé"_s).isEmpty());
    }

    void theSessionHoldsTwoHundredStudents()
    {
        Client client(port_);
        for (int n = 0; n < kMaxStudents; ++n)
            QVERIFY(!join(client, u"Élève %1"_s.arg(n)).isEmpty());
        // The name is valid, so 429 can only mean that the session is full. Those already in it
        // can still load pages, as checked below.
        QCOMPARE(client.post(code_ + "/eleves", R"({"pseudonym":"Un de trop"})").status, 429);
        QCOMPARE(session_->studentCount(), kMaxStudents);
        QCOMPARE(client.get(code_ + "/1").status, 200);
    }

    void endingWhileRequestsWaitClosesThemUnanswered()
    {
        // Requests read by the server's own thread but not answered by this
        // one, which runs no event loop meanwhile: their connections are
        // still suspended when the session ends.
        std::vector<std::unique_ptr<QTcpSocket>> students;
        // Plain sockets, because these requests must be sent without anyone waiting for the
        // answer.
        for (int n = 0; n < 5; ++n) {
            auto socket = std::make_unique<QTcpSocket>();
            socket->connectToHost(QHostAddress::LocalHost, port_);
            QVERIFY(socket->waitForConnected(10000));
            // The empty line ends the headers, so the server holds a complete request and not one
            // still arriving.
            socket->write("GET " + code_ + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
            QVERIFY(socket->waitForBytesWritten(10000));
            students.push_back(std::move(socket));
        }
        QThread::msleep(200); // for the server's thread to read them
        server_.reset();
        for (const auto &socket : students) {
            // waitForDisconnected() returns false on a socket that is already closed, so that
            // state is tested first.
            QVERIFY(socket->state() == QAbstractSocket::UnconnectedState || socket->waitForDisconnected(10000));
            QVERIFY(!socket->readAll().startsWith("HTTP/1.1 200"));
        }
    }

    void aSilentConnectionIsClosedAndItsPlaceFreed()
    {
        // Replaces the server from init() on the same session, since the idle limit is set before
        // listening. Port 0 gives the new server a port of its own.
        server_ = std::make_unique<SessionServer>(*session_);
        server_->setIdleSeconds(1);
        QString failure;
        port_ = server_->listenOn({QHostAddress::LocalHost}, 0, failure);
        QVERIFY2(port_ != 0, qPrintable(failure));
        QTcpSocket silent;
        silent.connectToHost(QHostAddress::LocalHost, port_);
        QVERIFY(silent.waitForConnected(10000));
        // The limit is one second; the longer wait only leaves room for a slow machine.
        QVERIFY(silent.waitForDisconnected(15000));
        Client next(port_);
        QVERIFY(!join(next, u"Noé"_s).isEmpty());
    }

    void eachItemKeepsItsFirstOutcome()
    {
        Client client(port_);
        const QByteArray lea = join(client, u"Léa"_s);
        // The same pseudonym on purpose: the second student gets a token of their own and is
        // listed as "Léa (2)", so the two results stay apart.
        const QByteArray noe = join(client, u"Léa"_s);
        // Each post must be accepted, even those that count for nothing: a retry is not an error
        // to the page that sends it.
        const auto post = [&](const QByteArray &token, const QByteArray &run, const QByteArray &shares) {
            QCOMPARE(client.post(code_ + "/resultats", resultBody(token, 2, run, shares)).status, 204);
        };
        post(lea, "r1", R"({"1":1,"2":0})");
        post(lea, "r1", R"({"1":1,"2":0.5})"); // right at the second try, on the same page
        post(lea, "r2", R"({"1":0,"3":1})"); // reloaded: its item 1 is not tried again
        post(noe, "r1", R"({"2":0})");
        post(noe, "r2", R"({"2":1})"); // reloaded: the retry counts for nothing
        const ResultsTable table = session_->table();
        // The columns are the items that at least one student has tried: item 3 comes only from
        // the first student's reloaded page.
        QCOMPARE(table.exercises[1].items, QList<int>({1, 2, 3}));
        // Item 2 stays wrong because its first share was 0. The later 0.5 on the same run raises
        // the score but not the outcome.
        QCOMPARE(table.students[0].exercises[1].items,
                 QList<Outcome>({Outcome::Right, Outcome::Wrong, Outcome::Right}));
        QCOMPARE(table.students[0].exercises[1].score, 83); // (1 + 0.5 + 1) / 3
        // Each body said "complete": false; the session finds it complete because all three items
        // have an outcome, over two runs.
        QVERIFY(table.students[0].exercises[1].complete);
        QCOMPARE(table.students[1].pseudonym, u"Léa (2)"_s);
        QCOMPARE(table.students[1].exercises[1].items,
                 QList<Outcome>({Outcome::NotDone, Outcome::Wrong, Outcome::NotDone}));
        // The right answer came in a second run for an item already tried, so item 2 keeps its 0
        // and the score is 0 / 3.
        QCOMPARE(table.students[1].exercises[1].score, 0);
        // Results were posted for exercise 2 only, and nothing spills over to the first.
        QVERIFY(!table.students[1].exercises[0].opened);
    }
};

QTEST_GUILESS_MAIN(SessionServerTest)
#include "session_server_test.moc"
