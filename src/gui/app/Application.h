#pragma once

#include <QStringList>

// Starts the program: the splash, then the chooser; or, given exercise
// files on the command line, their editors at once.
int runTavronaLexima(int argc, char *argv[]);

// The windows the command line asks for, the program's name first: the
// splash, or the editors of the files named. --help and --version print
// and end the program.
void showFirstWindows(const QStringList &arguments);
