// A class session's window listening on the loopback addresses only, for
// the tests that look at it on an X server (read_over_atspi.py reads its
// table as a screen reader does). Never the machine's private-network
// addresses: students are played by this program, over loopback.
//
//   session_on_loopback EXERCISE_FILE [ADDRESS...]   (default 127.0.0.1)
//
// Prints "adresse ADDRESS" once listening. Then, for each line
// "eleves N ITEMS" on its standard input, N more students join and send
// results on the first ITEMS of the page's ten items, and once the window's table shows them it prints
// "tableau JSON": the table's headers and rows as the window shows them.
#include "classroom/SessionExercises.h"
#include "gui/classroom/SessionWindow.h"
#include "tests/support/HttpClient.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSocketNotifier>
#include <QTableWidget>
#include <QTextStream>
#include <QUrl>

#include <algorithm>
#include <cstdio>

namespace {

void say(const QByteArray &line)
{
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// The headers, then the rows in the order shown.
QList<QStringList> shown(QTableWidget *table)
{
    QList<QStringList> lines(1);
    for (int column = 0; column < table->columnCount(); ++column)
        lines[0] += table->horizontalHeaderItem(column)->text();
    for (int row = 0; row < table->rowCount(); ++row) {
        lines += QStringList();
        for (int column = 0; column < table->columnCount(); ++column)
            lines.last() += table->item(row, column)->text();
    }
    return lines;
}

// The session's results, its rows in any order: as the table shows them
// once it has caught up, sorted.
QList<QStringList> sortedRows(QList<QStringList> lines)
{
    std::sort(lines.begin() + 1, lines.end());
    return lines;
}

QList<QStringList> results(const classroom::ResultsTable &table)
{
    QList<QStringList> lines{classroom::columnHeaders(table)};
    for (const classroom::StudentRow &student : table.students)
        lines += classroom::rowCells(table, student);
    return sortedRows(lines);
}

QByteArray json(const QList<QStringList> &lines)
{
    QJsonArray rows;
    for (const QStringList &line : lines.mid(1))
        rows += QJsonArray::fromStringList(line);
    return QJsonDocument(QJsonObject{{QStringLiteral("headers"), QJsonArray::fromStringList(lines.value(0))},
                                     {QStringLiteral("rows"), rows}})
        .toJson(QJsonDocument::Compact);
}

// Student number `student` answers each item its own way: right, wrong
// or not yet, so the cells differ.
QByteArray shares(int student, int items)
{
    QJsonObject done;
    for (int item = 1; item <= items; ++item) {
        const int way = (student + item) % 3;
        if (way != 2)
            done[QString::number(item)] = way == 0 ? 1.0 : 0.0;
    }
    return QJsonDocument(done).toJson(QJsonDocument::Compact);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "session_on_loopback EXERCISE_FILE [ADDRESS...]\n";
        return 2;
    }
    QList<QHostAddress> addresses;
    for (int n = 2; n < argc; ++n) {
        const QHostAddress address(QString::fromLocal8Bit(argv[n]));
        if (!address.isLoopback()) {
            QTextStream(stderr) << "not a loopback address: " << argv[n] << "\n";
            return 2;
        }
        addresses += address;
    }
    if (addresses.isEmpty())
        addresses += QHostAddress(QHostAddress::LocalHost);
    const auto exercise = classroom::sessionExerciseFromFile(QString::fromLocal8Bit(argv[1]));
    if (!exercise.ok()) {
        QTextStream(stderr) << exercise.error() << "\n";
        return 2;
    }
    auto *window = new SessionWindow({exercise.value()}, nullptr, addresses, 0);
    if (!window->listening()) {
        QTextStream(stderr) << window->failure() << "\n";
        return 1;
    }
    window->show();
    auto *table = window->findChild<QTableWidget *>(QStringLiteral("resultats"));
    const QUrl address(window->address());
    say("adresse " + address.toString().toUtf8());

    int students = 0;
    QFile input;
    input.open(stdin, QIODevice::ReadOnly | QIODevice::Unbuffered);
    QSocketNotifier commands(0, QSocketNotifier::Read);
    QObject::connect(&commands, &QSocketNotifier::activated, &app, [&] {
        const QList<QByteArray> words = input.readLine().trimmed().split(' ');
        if (words.size() != 3 || words[0] != "eleves") {
            // Standard input closed, or a line not understood: the test is over.
            QCoreApplication::exit(words.value(0).isEmpty() ? 0 : 2);
            return;
        }
        http_client::Client client(quint16(address.port()));
        const QByteArray root = address.path().toLatin1();
        for (int n = words[1].toInt(); n > 0; --n) {
            ++students;
            const QJsonObject pseudonym{{QStringLiteral("pseudonym"), QStringLiteral("Élève %1").arg(students)}};
            const auto joined = client.post(root + "/eleves", QJsonDocument(pseudonym).toJson());
            const QByteArray token =
                QJsonDocument::fromJson(joined.body).object().value(QStringLiteral("token")).toString().toLatin1();
            const int status =
                client
                    .post(root + "/resultats", R"({"token":")" + token
                                                   + R"(","exercise":1,"run":"r1","score":0,"complete":false,)"
                                                     R"("items":{"count":10,"shares":)"
                                                   + shares(students, words[2].toInt()) + "}}")
                    .status;
            if (status != 204) {
                QTextStream(stderr) << "a result refused: " << joined.status << " " << status << "\n";
                QCoreApplication::exit(1);
                return;
            }
        }
        // The window shows them a moment later.
        QElapsedTimer waited;
        waited.start();
        while (sortedRows(shown(table)) != results(window->session().table()) && waited.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        say("tableau " + json(shown(table)));
    });
    return app.exec();
}
