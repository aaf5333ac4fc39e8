// Converts exercise files, or the exercise files of folders, into student
// pages without opening a window.
#include "core/exercises/ExerciseKind.h"
#include "core/exports/Exports.h"
#include "core/page/AdaptiveSettings.h"
#include "programs/convert/Batch.h"
#include "programs/convert/Classroom.h"
#include "programs/convert/Console.h"
#include "programs/convert/Interruption.h"
#include "programs/convert/PdfModuleLoader.h"
#include "programs/convert/Plan.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QThread>

#include <memory>

#ifdef Q_OS_WIN
#include <windows.h>

// Needs the types of windows.h.
#include <shellapi.h>
#endif

namespace {

// Reads the converter's command line, checks that its options fit together, and hands the result
// either to convertAll, for pages and exports, or to serveClassroom. The order in main matters:
// the PDF module, when asked for, comes first because it makes the Qt application, and the words
// are copied before that application exists. The parser is filled from fixed options and from the
// list of exports, so an export with an option of its own gets its switch and its checks from that
// list. A wrong command line ends with code 2 before any conversion starts. A file that cannot be
// converted does not stop there: its Conversion carries a refusal text along to convertAll.
const char kHelp[] = "Usage : tavrona-lexima-convert [OPTIONS] FICHIER_OU_DOSSIER...\n"
                     "\n"
                     "Convertit chaque fichier d'exercice en page HTML pour les élèves.\n"
                     "La page est écrite à côté de l'exercice, sous le même nom avec\n"
                     "l'extension .HTML. Le type d'exercice vient de l'extension du fichier,\n"
                     "en majuscules ou en minuscules :\n"
                     "%1"
                     "Un dossier donné fait convertir chaque fichier d'exercice qu'il\n"
                     "contient directement (avec -r, aussi ceux de ses sous-dossiers) ;\n"
                     "ses autres fichiers sont laissés de côté, comme tout fichier ou\n"
                     "dossier dont le nom commence par un point. Un fichier atteint deux\n"
                     "fois n'est converti qu'une fois.\n"
                     "\n"
                     "Options :\n"
                     "  -f, --force        remplace une page qui existe déjà\n"
                     "  -o SORTIE          nom de la page à écrire (un seul fichier d'exercice)\n"
                     "  -r, --recursive    convertit aussi les sous-dossiers des dossiers donnés\n"
                     "  -j, --jobs N       nombre de conversions menées en même temps\n"
                     "                     (par défaut, et au plus, le nombre de\n"
                     "                     processeurs, ici %2)\n"
                     "      --scorm        écrit, au lieu de la page, un paquet SCORM 1.2\n"
                     "                     (NOM.zip) pour une plate-forme d'apprentissage :\n"
                     "                     la page, et la note de l'élève transmise à la\n"
                     "                     plate-forme ; refus, messages et code de retour\n"
                     "                     sont ceux d'une page\n"
                     "      --adaptive     écrit la page pour tous les écrans au lieu de la\n"
                     "                     page classique : pour les téléphones, les tablettes,\n"
                     "                     le clavier seul et les lecteurs d'écran, mêmes\n"
                     "                     exercices et mêmes notes ; avec --scorm, le paquet\n"
                     "                     contient cette page\n"
                     "      --accept-accents\n"
                     "                     avec --adaptive, une réponse juste à ses accents\n"
                     "                     près compte comme juste ; la page le dit\n"
                     "      --accept-case  avec --adaptive, de même à ses majuscules près\n"
                     "      --lang CODE    avec --adaptive, la langue des textes de\n"
                     "                     l'exercice, en code de langue (en, es, de-CH...),\n"
                     "                     pour que les lecteurs d'écran les lisent dans\n"
                     "                     cette langue\n"
                     "      --gift         écrit, au lieu de la page, les questions de\n"
                     "                     l'exercice pour la banque de questions d'une\n"
                     "                     plate-forme d'apprentissage, au format GIFT\n"
                     "                     (NOM.gift.txt) ; refus, messages et code de retour\n"
                     "                     sont ceux d'une page\n"
                     "      --moodle-xml   de même au format Moodle XML (NOM.moodle.xml)\n"
                     "%3"
                     "      --pdf          écrit, au lieu de la page, la fiche d'exercice à\n"
                     "                     imprimer (NOM.pdf, format A4), suivie de son\n"
                     "                     corrigé sur une nouvelle page ; refus, messages et\n"
                     "                     code de retour sont ceux d'une page\n"
                     "      --no-key       avec --pdf, la fiche sans son corrigé\n"
                     "      --title TITRE  avec --pdf, le titre de la fiche (par défaut, le\n"
                     "                     nom du fichier d'exercice sans son extension)\n"
                     "      --instruction CONSIGNE\n"
                     "                     avec --pdf, la consigne de la fiche (par défaut,\n"
                     "                     celle du type d'exercice)\n"
                     "%4"
                     "  -h, --help         affiche cette aide\n"
                     "      --version      affiche la version\n"
                     "\n"
                     "Sans -f, une page existante n'est jamais remplacée, même quand un autre\n"
                     "convertisseur l'écrit au même moment ; un lien symbolique, même sans\n"
                     "cible, compte comme une page existante. Avec -f, un lien symbolique est\n"
                     "remplacé par la page : ce vers quoi il mène n'est jamais écrit. Même\n"
                     "avec -f, le convertisseur refuse :\n"
                     "  - d'écrire la page sur l'exercice lui-même, sous quelque nom que ce\n"
                     "    soit (lien symbolique, lien physique) ;\n"
                     "  - une page nommée comme un fichier d'exercice (-o corbeau.TLD) ;\n"
                     "  - de remplacer un dossier, un périphérique, un tube nommé ou une prise\n"
                     "    de communication : seul un fichier ordinaire, ou un lien, est\n"
                     "    remplacé ;\n"
                     "  - deux exercices d'un même appel qui donneraient la même page : le\n"
                     "    premier est converti, les autres sont refusés ;\n"
                     "  - un nom de page vide (-o \"\") ;\n"
                     "  - de lire autre chose qu'un fichier ordinaire, ou un fichier trop grand\n"
                     "    pour la mémoire.\n"
                     "Une page n'apparaît sous son nom, ou ne remplace l'ancienne, qu'une fois\n"
                     "complète et écrite sur le disque ; une page existante identique à la\n"
                     "nouvelle est laissée telle quelle. Un convertisseur interrompu ne laisse\n"
                     "aucun fichier temporaire ; un convertisseur tué (kill -9) en laisse, que\n"
                     "la conversion suivante des mêmes pages supprime.\n"
                     "Un fichier dont le nom commence par un tiret s'écrit ./-f.TLB ou\n"
                     "après -- .\n"
                     "\n"
                     "Les messages suivent l'ordre des fichiers donnés et sont écrits sur la\n"
                     "sortie d'erreur. Code de retour : 0 si tout est converti, 1 si un\n"
                     "fichier n'a pas pu l'être (les autres le sont), 2 si la ligne de\n"
                     "commande est fausse.\n";

// Takes the place of %4 in kHelp. That marker stands directly before the -h line, so this text has
// to end with its own newline and keep the same columns.
const char kClassroomHelp[] = "      --classroom    ne convertit rien : propose les exercices donnés à la\n"
                              "                     classe, sur le réseau de la salle, en une séance\n"
                              "                     (page pour tous les écrans) jusqu'à Ctrl+C, et\n"
                              "                     affiche l'adresse que les élèves ouvrent\n"
                              "      --listen ADRESSE  avec --classroom, l'adresse où écouter (autant de\n"
                              "                     fois que voulu ; par défaut, celles de l'ordinateur\n"
                              "                     sur un réseau local)\n"
                              "      --port N       avec --classroom, le port (par défaut 8080, ou le\n"
                              "                     suivant qui est libre)\n"
                              "      --results FICHIER.csv  avec --classroom, tient à jour les résultats\n"
                              "                     des élèves dans ce fichier (UTF-8, séparateur ;),\n"
                              "                     qui ne doit pas exister, sauf avec -f\n";

// The kinds come from their one list, so a new kind shows here too.
// The kinds whose questions no platform takes, for the help of --gift and
// --moodle-xml.
QString kindsWithoutQuestionBank()
{
    // Stays empty when each kind has a question bank. The %3 it replaces has no newline of its
    // own, so the help then shows no blank line there.
    QString said;
    for (const ExerciseKind &kind : exerciseKinds()) {
        // One paragraph is added for each such kind, each ending in a newline, so two kinds simply
        // follow one another.
        if (!kind.questionBank)
            said += QStringLiteral("                     (un exercice %1, dont les plates-formes\n"
                                   "                     n'ont pas le type de question, n'est pas exporté)\n")
                        .arg(kind.name);
    }
    return said;
}

// Builds the help text anew at each call, since the list of kinds and the processor count are
// known only at run time.
QString help()
{
    // Each arg() fills the lowest marker still present, so the calls must stay in the order %1 to
    // %4. A text put in early is searched again by the later calls: a kind's description holding
    // "%2" would receive the processor count. The literals are UTF-8, hence fromUtf8 for their
    // accents.
    return QString::fromUtf8(kHelp)
        .arg(exerciseKindsDescription())
        .arg(QThread::idealThreadCount())
        .arg(kindsWithoutQuestionBank())
        .arg(QString::fromUtf8(kClassroomHelp));
}

// Prints the message and gives back 2, so that a caller can write "return usageError(...)" and
// leave main at once. Code 1 is kept for a correct command line whose work could not be done.
int usageError(const QString &message)
{
    console::printError(message);
    return 2;
}

// Arguments whose bytes are not UTF-8 cannot come back to the same bytes
// once decoded, so no file of that name can be opened through them.
QSet<QString> namesNotInUtf8([[maybe_unused]] int argc, [[maybe_unused]] char *argv[])
{
    // Holds the decoded form of each name, not its bytes, because it is compared with words that
    // Qt has already decoded. On Windows it stays empty.
    QSet<QString> names;
#ifndef Q_OS_WIN // the arguments arrive as UTF-16 there
    // Starts at 1, since argv[0] is the program and not something to convert.
    for (int n = 1; n < argc; ++n) {
        const QByteArray raw(argv[n]);
        const QString decoded = QString::fromLocal8Bit(raw);
        // The test is a round trip. With UTF-8 as the local encoding, a lone byte E9 decodes to
        // the replacement character U+FFFD, which encodes back as EF BF BD; that differs from E9,
        // so the name is kept. A valid "é" (C3 A9) comes back unchanged and is not.
        if (QFile::encodeName(decoded) != raw)
            names.insert(decoded);
    }
#endif
    return names;
}

// Known from the name alone: a kind without the export is refused before
// anything is read or replaced.
void refuseKindsWithout(const exports::Export &made, QList<Conversion> &conversions)
{
    // Works on the caller's list in place, through a reference: a refused entry stays in the list
    // with its reason instead of being removed.
    for (Conversion &conversion : conversions) {
        const ExerciseKind *kind = exerciseKindForPath(conversion.input);
        // A refusal already set is kept, so the first reason found is the one that stays. A path
        // whose name matches no kind gives a null pointer and is left as it is.
        if (conversion.refusal.isEmpty() && kind)
            conversion.refusal = exports::refusalFor(made, *kind, conversion.input);
    }
}

// The exports that take the place of the page, each by its option: all but
// the page for every screen, which --scorm may also hold.
QList<const exports::Export *> exportsInPlaceOfThePage()
{
    // The result points into exports::exportList(), and main keeps such a pointer in its batch
    // options, so that list must outlive the conversions.
    QList<const exports::Export *> found;
    for (const exports::Export &made : exports::exportList()) {
        // An entry with an empty option has no word to pick it by, and could not be registered
        // with the parser. The adaptive page is left out here and registered by main itself, which
        // must allow it beside --scorm.
        if (!made.option.isEmpty() && made.id != exports::Id::AdaptivePage)
            found += &made;
    }
    return found;
}

// "--scorm, --gift et --pdf".
QString optionsSaid(const QList<const exports::Export *> &list)
{
    // Needs at least two entries to read well, and an empty list would break takeLast(). The one
    // call is made after two different exports were picked from this same list, so it holds two or
    // more.
    QStringList said;
    for (const exports::Export *made : list)
        said += QStringLiteral("--") + made->option;
    // takeLast() also removes the entry, so the join below covers just the others: with a, b and
    // c, "--a, --b" is followed by " et --c".
    const QString last = said.takeLast();
    return said.join(QStringLiteral(", ")) + QStringLiteral(" et ") + last;
}

// The command line as the converter reads it, taken before any
// application is made: Qt Gui's takes its own options (-reverse,
// -qwindowtitle, -platformpluginpath DIR...) out of what it is given,
// which would drop the converter's files and options.
QStringList commandLine([[maybe_unused]] int argc, [[maybe_unused]] char *argv[])
{
    // The first word is the program's name on both branches. QCommandLineParser::parse() expects
    // it there and skips it, and parseFailure skips it too.
    QStringList words;
#ifdef Q_OS_WIN
    // Qt reads them there from the wide command line too.
    int count = 0;
    if (wchar_t **wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int n = 0; n < count; ++n)
            words += QString::fromWCharArray(wide[n]);
        // One call frees the array and its strings together, as they are a single block. It has to
        // come after the loop, which copies each string into a QString.
        LocalFree(wide);
    }
#else
    for (int n = 0; n < argc; ++n)
        words += QString::fromLocal8Bit(argv[n]);
#endif
    return words;
}

// QCommandLineParser's own error texts are English.
QString parseFailure(const QCommandLineParser &parser, const QStringList &arguments)
{
    // Unknown names come without their dashes and, for grouped short options, one letter at a
    // time, so the word typed has to be looked for again in the arguments.
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        // Short options group ("-fr"): the word typed is the one to show,
        // and a file named like an option ("-f.TLB") needs a way out.
        QString word = (unknown.first().size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + unknown.first();
        // For "-fx" the parser reports "x"; the word starts as "-x", then the scan meets "-fx",
        // which contains it, and shows that instead. The first match wins.
        for (const QString &argument : arguments.mid(1)) {
            // Words after a bare -- are file names even when they begin with a dash, so none of
            // them can be the faulty option.
            if (argument == QLatin1String("--"))
                break;
            if (argument.startsWith(QLatin1Char('-')) && !argument.startsWith(QLatin1String("--"))
                && argument.contains(unknown.first())) {
                word = argument;
                break;
            }
        }
        // "-f.TLB" is read as a group of letters in which "." is the first unknown one. The scan
        // restores the full word, and its extension then shows that a file was probably meant.
        if (exerciseKindForPath(word))
            return QStringLiteral("Option inconnue : %1. Pour convertir le fichier de ce nom, écrivez ./%1 ou -- %1.")
                .arg(word);
        return QStringLiteral("Option inconnue : %1 (voir --help).").arg(word);
    }
    // With no unknown option left, the usual cause is an option that takes a value standing at the
    // very end. The list is not empty, since it holds at least the program's name.
    const QString last = arguments.last();
    if (last == QLatin1String("-o"))
        return QStringLiteral("L'option -o attend le nom de la page à écrire.");
    if (last == QLatin1String("-j") || last == QLatin1String("--jobs"))
        return QStringLiteral("L'option -j attend le nombre de conversions à mener en même temps.");
    if (last == QLatin1String("--title"))
        return QStringLiteral("L'option --title attend le titre de la fiche.");
    if (last == QLatin1String("--lang"))
        return QStringLiteral("L'option --lang attend le code de la langue de l'exercice (en, es, de-CH...).");
    if (last == QLatin1String("--instruction"))
        return QStringLiteral("L'option --instruction attend la consigne de la fiche.");
    // Other cases end here with Qt's own text, for instance --port as the last word, or a value
    // given to a switch, as in --force=1.
    return QStringLiteral("Ligne de commande incomprise (voir --help) : %1").arg(parser.errorText());
}

} // namespace

// Goes from the raw arguments to an exit code in stages: module, application, parsing, the answers
// that need no file, classroom mode, then the checks and the batch. Each check returns at once, so
// a later stage can rely on the earlier ones.
int main(int argc, char *argv[])
{
    prepareForInterruption();
    const PdfModule *pdfModule = nullptr;
    // Decided from argv itself, because the choice of application depends on it and the parser
    // runs later. A failure to load gives 1, not 2: the command line may be right, but no sheet
    // could be drawn.
    if (pdf_module::asked(argc, argv)) {
        QString failure;
        pdfModule = pdf_module::load(failure);
        if (!pdfModule) {
            console::printError(failure);
            return 1;
        }
    }
    const QStringList arguments = commandLine(argc, argv);
    // The application is given the program's name alone: no word of the
    // command line is Qt's.
    static int programOnlyCount = 1;
    // Qt keeps referring to the count and the array for as long as the application lives, hence
    // static storage. The array ends with a null pointer, as argv does.
    static char *programOnly[] = {argv[0], nullptr};
    // The pointer owns whichever application was made. The module's is a QGuiApplication held as
    // its base class, which deletes correctly through the virtual destructor; the module's code
    // must still be loaded when that happens.
    const std::unique_ptr<QCoreApplication> app(pdfModule ? pdfModule->makeApplication(programOnlyCount, programOnly)
                                                          : new QCoreApplication(programOnlyCount, programOnly));
    if (pdfModule) {
        // Asked after the application is made, since Qt Gui's fonts need one, and before parsing,
        // so that a machine without a usable font stops before any file is touched.
        const QString fonts = pdfModule->fontProblem();
        if (!fonts.isEmpty()) {
            console::printError(fonts);
            return 1;
        }
    }
    QCoreApplication::setApplicationName(QStringLiteral("tavrona-lexima-convert"));
    // LEXIMA_VERSION must be defined as a quoted string literal, because QStringLiteral works on
    // literals alone.
    QCoreApplication::setApplicationVersion(QStringLiteral(LEXIMA_VERSION));

    QCommandLineParser parser;
    // Descriptions are left empty because help() prints its own text and not the parser's. An
    // option given a value name, such as SORTIE below, takes the next word as its value; the
    // others are plain switches.
    const QCommandLineOption force({QStringLiteral("f"), QStringLiteral("force")}, {});
    const QCommandLineOption output(QStringLiteral("o"), {}, QStringLiteral("SORTIE"));
    const QCommandLineOption recursive({QStringLiteral("r"), QStringLiteral("recursive")}, {});
    const QCommandLineOption jobs({QStringLiteral("j"), QStringLiteral("jobs")}, {}, QStringLiteral("N"));
    const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")}, {});
    const QCommandLineOption version(QStringLiteral("version"), {});
    const QCommandLineOption adaptive(exports::exportOf(exports::Id::AdaptivePage).option, {});
    const QCommandLineOption noKey(QStringLiteral("no-key"), {});
    const QCommandLineOption title(QStringLiteral("title"), {}, QStringLiteral("TITRE"));
    const QCommandLineOption instruction(QStringLiteral("instruction"), {}, QStringLiteral("CONSIGNE"));
    const QCommandLineOption acceptAccents(QStringLiteral("accept-accents"), {});
    const QCommandLineOption acceptCase(QStringLiteral("accept-case"), {});
    const QCommandLineOption lang(QStringLiteral("lang"), {}, QStringLiteral("CODE"));
    parser.addOptions({force, output, recursive, jobs, helpOption, version, adaptive, noKey, title, instruction,
                       acceptAccents, acceptCase, lang});
    const QList<const exports::Export *> inPlaceOfThePage = exportsInPlaceOfThePage();
    // The adaptive option was added above and is absent from this list, so its name is not
    // registered twice.
    for (const exports::Export *made : inPlaceOfThePage)
        parser.addOption(QCommandLineOption(made->option, {}));
    const QCommandLineOption classroom(QStringLiteral("classroom"), {});
    const QCommandLineOption listen(QStringLiteral("listen"), {}, QStringLiteral("ADRESSE"));
    const QCommandLineOption port(QStringLiteral("port"), {}, QStringLiteral("N"));
    const QCommandLineOption results(QStringLiteral("results"), {}, QStringLiteral("FICHIER"));
    parser.addOptions({classroom, listen, port, results});
    // parse() merely reports failure, whereas process() would print Qt's English text and end the
    // program itself.
    if (!parser.parse(arguments))
        return usageError(parseFailure(parser, arguments));
    // Looked at before the files and the combinations, so --help answers even when no file is
    // given or other options clash.
    if (parser.isSet(helpOption)) {
        console::printOut(help());
        return 0;
    }
    if (parser.isSet(version)) {
        console::printOut(QStringLiteral("tavrona-lexima-convert %1\n").arg(QStringLiteral(LEXIMA_VERSION)));
        return 0;
    }

    const QStringList inputs = parser.positionalArguments();
    // Past this point there is at least one input, which the use of inputs.first() below relies
    // on. The same help as for --help is shown, but as an error with code 2.
    if (inputs.isEmpty()) {
        console::printError(help());
        return 2;
    }
    if (parser.isSet(classroom)) {
        // Gathers the options that have no meaning in a classroom session. -f is missing on
        // purpose: it is accepted there and lets the results file be replaced.
        QStringList others;
        for (const QCommandLineOption &other :
             {output, recursive, jobs, adaptive, noKey, title, instruction, acceptAccents, acceptCase, lang})
            others += other.names().last();
        for (const exports::Export *made : inPlaceOfThePage)
            others += made->option;
        for (const QString &other : others) {
            if (parser.isSet(other))
                return usageError(QStringLiteral("L'option --%1 ne se combine pas avec --classroom.").arg(other));
        }
        ClassroomOptions served;
        served.exercises = inputs;
        // An empty list when --listen is absent, and one entry for each time it is given.
        served.addresses = parser.values(listen);
        served.resultsFile = parser.value(results);
        served.replaceResults = parser.isSet(force);
        if (parser.isSet(port)) {
            bool isNumber = false;
            const uint number = parser.value(port).toUInt(&isNumber);
            // The range is checked before the value is narrowed to 16 bits: 70000 would otherwise
            // become 4464 without a word. "-1" and "abc" already fail as unsigned numbers. 0 is
            // accepted, and without --port the field keeps its default.
            if (!isNumber || number > 65535)
                return usageError(QStringLiteral("L'option --port attend un numéro de port, de 0 à 65535 : %1")
                                      .arg(parser.value(port)));
            served.port = quint16(number);
        }
        // An absent --results also gives an empty name, so the option itself has to be asked for
        // to tell that from --results "".
        if (parser.isSet(results) && served.resultsFile.isEmpty())
            return usageError(QStringLiteral("L'option --results attend le nom du fichier des résultats."));
        // Its result is the exit code, and nothing below runs in classroom mode.
        return serveClassroom(served);
    }
    // The reverse of the check above: outside classroom mode these three would have no effect, so
    // they are refused and not silently ignored.
    for (const QCommandLineOption &classroomOnly : {listen, port, results})
        if (parser.isSet(classroomOnly))
            return usageError(
                QStringLiteral("L'option --%1 ne s'emploie qu'avec --classroom.").arg(classroomOnly.names().last()));
    // argv still holds the whole command line here, because the application was given programOnly
    // and so took nothing out of it.
    const QSet<QString> unreadableNames = namesNotInUtf8(argc, argv);
    const QString page = parser.value(output);
    if (parser.isSet(output)) {
        // Without -o the page is empty too, and conversionsFor receives that same value, so -o ""
        // must stop here or it would pass for no -o at all.
        if (page.isEmpty())
            return usageError(QStringLiteral("L'option -o attend le nom de la page à écrire, pas un nom vide."));
        // A folder is refused even when it is the one input, since it may hold several exercises
        // and -o names a single page.
        if (inputs.size() > 1 || QFileInfo(inputs.first()).isDir())
            return usageError(QStringLiteral("L'option -o ne s'emploie qu'avec un seul fichier d'exercice."));
        // A slip of one word would put a page in place of an exercise.
        if (exerciseKindForPath(page))
            return usageError(QStringLiteral("La page %1 n'est pas écrite : ce nom est celui d'un fichier d'exercice, "
                                             "jamais remplacé par une page, même avec -f.")
                                  .arg(QDir::toNativeSeparators(page)));
        // Its decoded form would name another file than the one typed, so the page would be
        // written under a wrong name.
        if (unreadableNames.contains(page))
            return usageError(QStringLiteral("Le nom de page %1 ne peut pas servir : ses octets ne sont pas du texte "
                                             "UTF-8. Choisissez un autre nom.")
                                  .arg(QDir::toNativeSeparators(page)));
    }
    BatchOptions options;
    options.force = parser.isSet(force);
    QList<const exports::Export *> picked;
    for (const exports::Export *made : inPlaceOfThePage) {
        if (parser.isSet(made->option))
            picked += made;
    }
    // Counts the different exports chosen, so repeating one option is harmless. The message lists
    // every option of the group, not just those typed.
    if (picked.size() > 1)
        return usageError(QStringLiteral("Les options %1 ne se combinent pas : choisissez-en une.")
                              .arg(optionsSaid(inPlaceOfThePage)));
    // Sets what kind of page is made, apart from which export holds it. With --adaptive --scorm,
    // the page is Adaptive while the export below stays the SCORM package.
    if (parser.isSet(adaptive))
        options.exportOptions.page = conversion::Page::Adaptive;
    // An export picked by its own option goes before --adaptive. With neither, options.made keeps
    // its initial value, which must not be null as it is dereferenced just below.
    if (!picked.isEmpty())
        options.made = picked.first();
    else if (parser.isSet(adaptive))
        options.made = &exports::exportOf(exports::Id::AdaptivePage);
    const bool pdf = options.made->id == exports::Id::PdfWorksheet;
    // The module was loaded for the same --pdf, read before Qt read it.
    if (pdfModule)
        options.exportOptions.drawPdf = pdfModule->writePdf;
    // The option says the opposite of the field. The loop below refuses --no-key without --pdf, so
    // for other exports withKey is true.
    options.exportOptions.withKey = !parser.isSet(noKey);
    for (const QCommandLineOption *sheetOnly : {&noKey, &title, &instruction}) {
        if (parser.isSet(*sheetOnly) && !pdf)
            return usageError(
                QStringLiteral("L'option --%1 ne s'emploie qu'avec --pdf.").arg(sheetOnly->names().first()));
    }
    // The adaptive page's, alone or in its package.
    const bool adaptivePage =
        parser.isSet(adaptive) && (picked.isEmpty() || picked.first()->id == exports::Id::ScormPackage);
    for (const QCommandLineOption *pageOnly : {&acceptAccents, &acceptCase, &lang}) {
        if (parser.isSet(*pageOnly) && !adaptivePage)
            return usageError(QStringLiteral("L'option --%1 ne s'emploie qu'avec --adaptive, seule ou avec --scorm.")
                                  .arg(pageOnly->names().first()));
    }
    options.exportOptions.adaptive.acceptAccents = parser.isSet(acceptAccents);
    options.exportOptions.adaptive.acceptCase = parser.isSet(acceptCase);
    if (parser.isSet(lang)) {
        const QString code = parser.value(lang);
        // Checked once here, so a mistyped code stops the run before the batch instead of reaching
        // each page.
        if (!adaptive_frame::isLanguageTag(code))
            return usageError(QStringLiteral("L'option --lang attend un code de langue comme en, es ou de-CH, "
                                             "pas « %1 ».")
                                  .arg(code));
        options.exportOptions.adaptive.lang = code;
    }
    // Asks whether the option was given, not whether its value is empty: without it the field
    // keeps its default, while --title "" does assign an empty title.
    if (parser.isSet(title))
        options.exportOptions.title = parser.value(title);
    if (parser.isSet(instruction))
        options.exportOptions.instruction = parser.value(instruction);
    // At least 1 even when Qt cannot detect the processors, so the default meets the same lower
    // limit as a typed value.
    options.jobs = QThread::idealThreadCount();
    if (parser.isSet(jobs)) {
        bool isNumber = false;
        options.jobs = parser.value(jobs).toInt(&isNumber);
        // "abc" and "2.5" fail as whole numbers; "0" and "-2" are numbers but would leave no
        // conversion running.
        if (!isNumber || options.jobs < 1)
            return usageError(QStringLiteral("L'option -j attend un nombre entier de conversions, 1 ou plus : %1")
                                  .arg(parser.value(jobs)));
    }

    // page is empty unless -o was given, in which case the checks above have left one input that
    // is not a folder.
    QList<Conversion> conversions =
        conversionsFor(inputs, page, *options.made, parser.isSet(recursive), unreadableNames);
    // Has to come between the two: it needs the finished list, and convertAll must see the
    // refusals before it handles the files.
    refuseKindsWithout(*options.made, conversions);
    // The batch's success becomes the exit code: 0 when convertAll returns true, 1 otherwise.
    return convertAll(conversions, options) ? 0 : 1;
}
