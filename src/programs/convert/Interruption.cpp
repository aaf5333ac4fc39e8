#include "programs/convert/Interruption.h"

#include "core/fileio/FileIo.h"

#include <atomic>

namespace {

std::atomic<void (*)()> stopHandler{nullptr};

} // namespace

void onStopSignal(void (*stop)())
{
    stopHandler = stop;
}

#ifdef Q_OS_WIN
#include <windows.h>

namespace {

BOOL WINAPI onConsoleStop(DWORD)
{
    if (void (*stop)() = stopHandler.exchange(nullptr)) {
        stop();
        return TRUE;
    }
    fileio::removeTemporaryFiles();
    return FALSE; // the default handler ends the program
}

} // namespace

void prepareForInterruption()
{
    SetConsoleCtrlHandler(onConsoleStop, TRUE);
}

#else
#include <csignal>
#include <pthread.h>
#include <system_error>
#include <thread>

void prepareForInterruption()
{
    std::signal(SIGXFSZ, SIG_IGN);

    // The stopping signals wait for one thread of their own, which may
    // take locks and remove files as no signal handler may. Blocked here,
    // before any other thread starts, they stay blocked in every thread.
    static sigset_t stopping;
    sigemptyset(&stopping);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
        sigaddset(&stopping, signal);
    pthread_sigmask(SIG_BLOCK, &stopping, nullptr);
    try {
        std::thread([] {
            int received = 0;
            sigwait(&stopping, &received);
            if (void (*stop)() = stopHandler.exchange(nullptr)) {
                stop();
                sigwait(&stopping, &received);
            }
            fileio::removeTemporaryFiles();
            // Ends by the signal itself, so the caller sees how it ended.
            std::signal(received, SIG_DFL);
            pthread_sigmask(SIG_UNBLOCK, &stopping, nullptr);
            raise(received);
        }).detach();
    } catch (const std::system_error &) {
        // No thread to be had: the signals end the program at once, and a
        // later run removes what it leaves.
        pthread_sigmask(SIG_UNBLOCK, &stopping, nullptr);
    }
}
#endif
