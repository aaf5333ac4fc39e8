#include "app/Application.h"

#include <QApplication>

int runTavronaLexima(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return app.exec();
}
