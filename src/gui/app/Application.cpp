#include "gui/app/Application.h"

#include "gui/app/SplashWindow.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int runTavronaLexima(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The name, not a display name: Qt would add a display name to every
    // window caption. The name still titles the message boxes, which have
    // no title of their own.
    QApplication::setApplicationName(QStringLiteral("Tavrona Lexima"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.svg")));

    // Qt's own buttons and dialogs speak French too.
    QTranslator qtFrench;
    if (qtFrench.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtFrench);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));

    auto *splash = new SplashWindow;
    splash->show();
    splash->activateWindow();
    return app.exec();
}
