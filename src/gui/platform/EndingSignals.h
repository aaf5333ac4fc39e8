#pragma once

#include <QString>

// A folder of the program's own that must not outlive it: when the program
// is asked to end by a signal (SIGTERM, SIGINT, SIGHUP; a signal the
// program was started ignoring stays ignored), the folder is removed
// first, then the program ends by that signal as it would have. Nothing
// to do where there are no such signals.
void removeWhenEndedBySignal(const QString &folder);
