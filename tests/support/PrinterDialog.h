#pragma once

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <QWidget>

#include <functional>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

// The dialog that asks for the printer, answered by a test as the teacher
// would. Qt draws its own on Linux; on Windows it is the system's, no
// widget at all, found among the windows of the program's thread.
namespace printer_dialog {

#ifdef Q_OS_WIN
inline BOOL CALLBACK keepSystemDialog(HWND window, LPARAM found)
{
    wchar_t className[16] = {};
    // "#32770": the class of every dialog the system draws.
    if (IsWindowVisible(window) && GetClassNameW(window, className, 16) > 0
        && QStringView(className) == QLatin1String("#32770"))
        *reinterpret_cast<HWND *>(found) = window;
    return TRUE;
}

inline HWND systemDialog()
{
    HWND found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), keepSystemDialog, reinterpret_cast<LPARAM>(&found));
    return found;
}
#endif

// Once the printer dialog of one of owner's QPrintDialogs is up, calls
// seen with that QPrintDialog (its printer as the dialog was opened for
// it), then prints (accept) or cancels. Starts at once, for the dialog a
// key opens after; gives up after ten seconds without one.
inline void answerWhenShown(QWidget *owner, bool accept, std::function<void(QPrintDialog *)> seen)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, owner, accept, seen, tries = 0]() mutable {
        QPrintDialog *choose = owner->findChild<QPrintDialog *>();
#ifdef Q_OS_WIN
        // The system's dialog runs its own loop, which gives this timer
        // its turns.
        const HWND shown = choose ? systemDialog() : nullptr;
        const auto answer = [shown](bool print) { PostMessageW(shown, WM_COMMAND, print ? IDOK : IDCANCEL, 0); };
#else
        const bool shown =
            choose && choose->isVisible() && QApplication::activeWindow() == choose && QApplication::focusWidget();
        const auto answer = [choose](bool print) { print ? choose->accept() : choose->reject(); };
#endif
        if (!shown && ++tries < 500)
            return;
        poll->stop();
        poll->deleteLater();
        if (shown) {
            seen(choose);
            answer(accept);
        }
    });
    poll->start(20);
}

} // namespace printer_dialog
