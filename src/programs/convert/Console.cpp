/*
 * Writes text to the standard streams in the encoding the receiver expects, and keeps a progress
 * line that is rewritten in place. The output functions all go through print(), which has one form
 * for Windows and one for other systems. The progress line must be cleared before other messages,
 * or they would continue on it.
 */
#include "programs/convert/Console.h"

#include <cstdio>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace console {
namespace {

#ifdef Q_OS_WIN
// A console shows the text as UTF-16 whatever its code page; a file or a
// pipe gets UTF-8.
void print(FILE *stream, DWORD handleName, const QString &text)
{
    const HANDLE handle = GetStdHandle(handleName);
    DWORD mode = 0;
    // GetConsoleMode fails for a file or a pipe, which sends those to the UTF-8 branch.
    if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
        // WriteConsoleW bypasses the stream's buffer, so text already in it has to go out first.
        std::fflush(stream);
        DWORD written = 0;
        WriteConsoleW(handle, reinterpret_cast<const wchar_t *>(text.utf16()), DWORD(text.size()), &written, nullptr);
        return;
    }
    std::fputs(text.toUtf8().constData(), stream);
}

bool isTerminal(FILE *stream)
{
    return _isatty(_fileno(stream));
}
#else
void print(FILE *stream, int, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

bool isTerminal(FILE *stream)
{
    return isatty(fileno(stream));
}
#endif

#ifdef Q_OS_WIN
constexpr DWORD kOut = STD_OUTPUT_HANDLE;
constexpr DWORD kError = STD_ERROR_HANDLE;
#else
constexpr int kOut = 1;
constexpr int kError = 2;
#endif

} // namespace

void printOut(const QString &text)
{
    print(stdout, kOut, text);
    std::fflush(stdout);
}

void printError(const QString &message)
{
    print(stderr, kError, message + QLatin1Char('\n'));
}

Progress::Progress() : terminal_(isTerminal(stderr)) {}

void Progress::show(qsizetype done, qsizetype total)
{
    if (!terminal_)
        return;
    print(stderr, kError, QStringLiteral("\rConversion : %1 fichiers sur %2").arg(done).arg(total));
    std::fflush(stderr);
    shown_ = true;
}

void Progress::clear()
{
    if (!shown_)
        return;
    // Blanks 60 columns, then returns to the first, so the next message starts on an empty line.
    print(stderr, kError, QStringLiteral("\r%1\r").arg(QString(60, QLatin1Char(' '))));
    shown_ = false;
}

} // namespace console
