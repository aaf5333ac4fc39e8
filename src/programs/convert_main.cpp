// Converts exercise files into student pages without opening a window.
#include "core/document/FileIo.h"
#include "core/conversion/PageConversion.h"
#include "core/exercises/ExerciseKind.h"
#include "core/page/PageText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>

namespace {

const char kUsage[] =
    "Usage : tavrona-lexima-convert [-f|--force] [-o SORTIE] FICHIER...\n"
    "\n"
    "Convertit chaque fichier d'exercice en page HTML pour les élèves.\n"
    "La page est écrite à côté de l'exercice, sous le même nom avec\n"
    "l'extension .HTML. Le type d'exercice vient de l'extension du fichier,\n"
    "en majuscules ou en minuscules :\n"
    "%1"
    "\n"
    "Options :\n"
    "  -f, --force     remplace une page qui existe déjà\n"
    "  -o SORTIE       nom de la page à écrire (un seul fichier d'exercice)\n"
    "  -h, --help      affiche cette aide\n"
    "\n"
    "Sans -f, une page existante n'est jamais remplacée. En cas d'erreur,\n"
    "un message est écrit sur la sortie d'erreur et le code de retour\n"
    "n'est pas nul.\n";

// The kinds come from their one list, so a new kind shows here too.
QString usage()
{
    return QString::fromUtf8(kUsage).arg(exerciseKindsDescription());
}

void printError(const QString &message)
{
    std::fputs(message.toLocal8Bit().constData(), stderr);
    std::fputc('\n', stderr);
}

QString pagePathFor(const QString &exercisePath)
{
    const QFileInfo info(exercisePath);
    const QString base = info.completeBaseName();
    return info.dir().filePath(base + QStringLiteral(".HTML"));
}

bool convertOne(const QString &input, const QString &output, bool force)
{
    if (!force && QFileInfo::exists(output)) {
        printError(QStringLiteral("La page %1 existe déjà ; utilisez -f pour la remplacer.")
                       .arg(QFileInfo(output).absoluteFilePath()));
        return false;
    }
    const conversion::Result result = conversion::pageForExerciseFile(input);
    if (!result.ok()) {
        printError(result.error());
        return false;
    }
    const FileResult<> written = page::writeFile(output, result.value());
    if (!written.ok()) {
        printError(written.error());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    args.removeFirst();

    bool force = false;
    QString output;
    QStringList inputs;
    for (qsizetype n = 0; n < args.size(); ++n) {
        const QString &arg = args[n];
        if (arg == QLatin1String("-h") || arg == QLatin1String("--help")) {
            std::fputs(usage().toLocal8Bit().constData(), stdout);
            return 0;
        }
        if (arg == QLatin1String("-f") || arg == QLatin1String("--force")) {
            force = true;
        } else if (arg == QLatin1String("-o")) {
            if (++n == args.size()) {
                printError(QStringLiteral("L'option -o attend le nom de la page à écrire."));
                return 2;
            }
            output = args[n];
        } else if (arg == QLatin1String("--")) {
            inputs += args.mid(n + 1);
            break;
        } else if (arg.startsWith(QLatin1Char('-')) && arg.size() > 1) {
            printError(QStringLiteral("Option inconnue : %1 (voir --help).").arg(arg));
            return 2;
        } else {
            inputs += arg;
        }
    }
    if (inputs.isEmpty()) {
        std::fputs(usage().toLocal8Bit().constData(), stderr);
        return 2;
    }
    if (!output.isEmpty() && inputs.size() > 1) {
        printError(QStringLiteral("L'option -o ne s'emploie qu'avec un seul fichier d'exercice."));
        return 2;
    }

    bool allConverted = true;
    for (const QString &input : inputs) {
        if (!convertOne(input, output.isEmpty() ? pagePathFor(input) : output, force))
            allConverted = false;
    }
    return allConverted ? 0 : 1;
}
