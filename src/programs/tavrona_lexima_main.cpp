/*
 * Hands the command line to runTavronaLexima and exits with its result.
 */
#include "gui/app/Application.h"

int main(int argc, char *argv[])
{
    return runTavronaLexima(argc, argv);
}
