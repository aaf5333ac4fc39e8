#include "gui/app/Application.h"

#include "core/exercises/ExerciseKind.h"
#include "gui/app/ChooserWindow.h"
#include "gui/app/SplashWindow.h"
#include "gui/editor/EditorWindow.h"
#include "gui/shell/Picture.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QSessionManager>
#include <QTranslator>

namespace {

// Ends the program after --help, --version or a wrong option, as the
// parser does; else the exercise files named, as absolute paths.
QStringList exerciseFilesToOpen(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Crée des exercices de langue et les convertit en pages HTML pour les élèves.\n"
                       "Chaque fichier d'exercice donné s'ouvre dans l'éditeur de son type, que donne\n"
                       "son extension, en majuscules ou en minuscules :\n")
        + exerciseKindsDescription()
        + QStringLiteral("Sans fichier, le programme commence par sa présentation, puis le choix des exercices."));
    // Qt's own help and version options would describe themselves in English.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Affiche cette aide."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Affiche le numéro de version."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(QStringLiteral("fichiers"),
                                 QStringLiteral("Fichiers d'exercice ; seul le premier de chaque type est ouvert."),
                                 QStringLiteral("[FICHIER...]"));
    parser.process(arguments);
    if (parser.isSet(help))
        parser.showHelp();
    if (parser.isSet(version))
        parser.showVersion();
    QStringList files;
    for (const QString &file : parser.positionalArguments())
        files += QDir::current().absoluteFilePath(file);
    return files;
}

} // namespace

void showFirstWindows(const QStringList &arguments)
{
    const QStringList files = exerciseFilesToOpen(arguments);
    if (files.isEmpty()) {
        auto *splash = new SplashWindow;
        splash->show();
        splash->activateWindow();
    } else {
        // No splash: the teacher asked for these files.
        (new ChooserWindow)->openFiles(files);
    }
}

int runTavronaLexima(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The name, not a display name: Qt would add a display name to every
    // window caption. The name still titles the message boxes, which have
    // no title of their own.
    QApplication::setApplicationName(QStringLiteral("Tavrona Lexima"));
    QApplication::setApplicationVersion(QStringLiteral(LEXIMA_VERSION));
    // So that a desktop shows the windows under the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.lexima.TavronaLexima"));
    QApplication::setWindowIcon(pictureIcon(QStringLiteral(":/pictures/icon.svg")));

    // Qt's own buttons, dialogs and command-line help speak French too.
    QTranslator qtFrench;
    if (qtFrench.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtFrench);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));

    // The desktop's session ending (logging out) asks as "Quitter" does.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app, [](QSessionManager &session) {
        if (session.allowsInteraction()) {
            const bool mayEnd = editorsMaySetWorkAside();
            session.release();
            if (!mayEnd)
                session.cancel();
        }
    });

    showFirstWindows(QApplication::arguments());
    return app.exec();
}
