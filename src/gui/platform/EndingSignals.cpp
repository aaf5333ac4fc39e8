/*
 * Turns an ending signal into ordinary work of the event loop: the handler writes the number to a
 * pipe, a socket notifier reads it there, the recorded folders are removed and the signal is
 * raised again. The first folder recorded sets all this up, so the application object must exist
 * by then.
 */
#include "gui/platform/EndingSignals.h"

#ifdef Q_OS_UNIX
#include <QCoreApplication>
#include <QDir>
#include <QSocketNotifier>
#include <QStringList>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

// A handler may do next to nothing: it hands the signal's number to the
// event loop, which removes the folders as no handler could.
int signalPipe[2] = {-1, -1};

void handOver(int signal)
{
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &number, 1);
}

QStringList &foldersToRemove()
{
    static QStringList folders;
    return folders;
}

void endBy(int signal)
{
    for (const QString &folder : std::as_const(foldersToRemove()))
        QDir(folder).removeRecursively();
    // The default action has to be back before the raise: with handOver still in place, the signal
    // would only go round through the pipe again and the program would not end.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

bool installHandlers()
{
    if (::pipe(signalPipe) != 0)
        return false;
    for (const int end : signalPipe)
        ::fcntl(end, F_SETFD, FD_CLOEXEC);
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        unsigned char number = 0;
        if (::read(signalPipe[0], &number, 1) == 1)
            endBy(number);
    });
    struct sigaction handler = {};
    handler.sa_handler = handOver;
    sigemptyset(&handler.sa_mask);
    handler.sa_flags = SA_RESTART;
    for (const int signal : kEndingSignals) {
        struct sigaction before = {};
        sigaction(signal, nullptr, &before);
        if (before.sa_handler != SIG_IGN)
            sigaction(signal, &handler, nullptr);
    }
    return true;
}

} // namespace

void removeWhenEndedBySignal(const QString &folder)
{
    // Runs once, at the first call. If the pipe cannot be made, no folder is recorded and the
    // signals keep the action they had.
    static const bool installed = installHandlers();
    if (installed)
        foldersToRemove() += folder;
}

#else

void removeWhenEndedBySignal(const QString &) {}

#endif
