/*
 * Loads the exercises, opens a session on the network and stays in Qt's event loop until a
 * stopping signal. The exercises, the results file and the addresses are checked before the server
 * listens, so a refused command opens no session. After that a change of the session's table
 * starts a timer, the timer rewrites the CSV file, and a last write follows the loop. A
 * QCoreApplication must exist before the call.
 */
#include "programs/convert/Classroom.h"

#include "classroom/ClassSession.h"
#include "classroom/SessionExercises.h"
#include "classroom/SessionServer.h"
#include "core/exercises/ExerciseKind.h"
#include "core/fileio/FileIo.h"
#include "programs/convert/Console.h"
#include "programs/convert/Interruption.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

namespace {

// Often enough for a teacher who opens the file, seldom enough that two
// hundred students' results cost the disk little.
constexpr int kResultsDelayMs = 1000;

bool writeResults(const QString &path, const classroom::ClassSession &session)
{
    const FileResult<> written = fileio::writeFileAtomically(path, classroom::toCsv(session.table()));
    if (!written.ok())
        console::printError(written.error());
    return written.ok();
}

// Runs on the thread that receives the signal, so it posts quit to the application's thread
// instead of calling it directly. A signal that comes just before exec starts is not lost: the
// posted call waits for the loop.
void stopServing()
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

} // namespace

int serveClassroom(const ClassroomOptions &options)
{
    QList<classroom::SessionExercise> exercises;
    for (const QString &path : options.exercises) {
        const FileResult<classroom::SessionExercise> exercise = classroom::sessionExerciseFromFile(path);
        if (exercise.ok())
            exercises += exercise.value();
        else
            console::printError(exercise.error());
    }
    // An exercise that fails to load is reported and left out; the session opens with the others,
    // and only an empty list ends the command here.
    if (exercises.isEmpty()) {
        console::printError(QStringLiteral("Aucun exercice à proposer : la séance n'est pas ouverte."));
        return 1;
    }
    if (!options.resultsFile.isEmpty()) {
        // Comes before the look for an existing file, so that even -f cannot put the CSV table
        // over an exercise.
        if (exerciseKindForPath(options.resultsFile)) {
            console::printError(QStringLiteral("Le fichier des résultats %1 n'est pas écrit : ce nom est celui d'un "
                                               "fichier d'exercice.")
                                    .arg(QDir::toNativeSeparators(options.resultsFile)));
            return 1;
        }
        // An earlier session's results are never lost to a command typed again.
        const FileResult<> free = fileio::mayTakeName(
            options.resultsFile, options.replaceResults ? fileio::Existing::Replace : fileio::Existing::Keep);
        if (free.kind() == FileError::AlreadyExists) {
            console::printError(QStringLiteral("Le fichier des résultats %1 existe déjà : il n'est pas remplacé "
                                               "(avec -f, il l'est).")
                                    .arg(QDir::toNativeSeparators(options.resultsFile)));
            return 1;
        }
        if (!free.ok()) {
            console::printError(free.error());
            return 1;
        }
    }

    QList<QHostAddress> addresses;
    for (const QString &text : options.addresses) {
        QHostAddress address;
        if (!address.setAddress(text)) {
            console::printError(
                QStringLiteral("L'adresse %1 n'est pas une adresse IP (par exemple 192.168.1.20).").arg(text));
            return 2;
        }
        addresses += address;
    }
    if (addresses.isEmpty()) {
        addresses = classroom::privateNetworkAddresses();
        if (addresses.isEmpty()) {
            console::printError(QStringLiteral("Cet ordinateur n'a pas d'adresse sur un réseau local : la séance "
                                               "n'est ouverte qu'à lui-même (127.0.0.1)."));
            addresses += QHostAddress(QHostAddress::LocalHost);
        }
    }

    classroom::ClassSession session(exercises);
    classroom::SessionServer server(session);
    QString failure;
    const quint16 port = server.listenOn(addresses, options.port, failure);
    if (port == 0) {
        console::printError(failure);
        return 1;
    }
    // With 8080 asked and 8081 returned, the notice names both and the session goes on. An asked
    // port of 0 names no port in particular, so nothing is said.
    if (options.port != 0 && port != options.port)
        console::printError(
            QStringLiteral("Le port %1 est déjà pris : la séance utilise le port %2.").arg(options.port).arg(port));
    // Written once before anyone has joined: a path that cannot be written ends the command before
    // the students are given an address.
    if (!options.resultsFile.isEmpty() && !writeResults(options.resultsFile, session))
        return 1;

    QString shown = QStringLiteral("Séance ouverte. Les élèves ouvrent dans leur navigateur :\n");
    for (const QHostAddress &address : addresses)
        shown += QStringLiteral("  %1\n").arg(classroom::sessionAddress(address, port, session.code()));
    shown += QStringLiteral("Ctrl+C termine la séance.\n");
    console::printOut(shown);

    QTimer pending;
    pending.setSingleShot(true);
    pending.setInterval(kResultsDelayMs);
    bool written = true;
    if (!options.resultsFile.isEmpty()) {
        // A running timer is not restarted, or steady changes would put the write off for ever.
        // Changes at 0, 400 and 900 ms share the write at 1000 ms; one at 1200 ms is written at
        // 2200 ms.
        QObject::connect(&session, &classroom::ClassSession::tableChanged, &pending, [&pending] {
            if (!pending.isActive())
                pending.start();
        });
        QObject::connect(&pending, &QTimer::timeout, &session,
                         [&] { written = writeResults(options.resultsFile, session); });
    }
    onStopSignal(stopServing);
    QCoreApplication::exec();
    // A change of the last second may still be waiting for the timer. This write also settles the
    // exit status, whatever the earlier ones gave.
    if (!options.resultsFile.isEmpty())
        written = writeResults(options.resultsFile, session);
    console::printError(QStringLiteral("Séance terminée : %1 élève(s).").arg(session.studentCount()));
    return written ? 0 : 1;
}
