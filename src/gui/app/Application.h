#pragma once

// Starts the program: the splash, then the chooser.
int runTavronaLexima(int argc, char *argv[]);
