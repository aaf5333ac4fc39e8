/*
 * Describes each export in one table and makes its content from a Material, which offers an
 * exercise's page, worksheet and lines through callables. An entry's make function returns either
 * a failure or a Made: a callable that writes the content to a device, and a notice that is empty
 * when there is nothing to tell. Reading the exercise happens inside make, so its errors come out
 * before that callable is run. Callers choose an entry, ask refusalFor() whether the exercise's
 * kind suits it, then call make.
 */
#include "core/exports/Exports.h"

#include "core/document/ExerciseFileReader.h"
#include "core/fileio/FileErrors.h"
#include "core/question_bank/BankFile.h"
#include "core/scorm/ScormPackage.h"

#include <QFileInfo>
#include <QIODevice>

using namespace Qt::StringLiterals;

namespace exports {

namespace {

// A short write counts as a failure, as does the -1 that QIODevice returns on error; an empty
// array succeeds with 0 bytes.
bool writeAll(QIODevice &device, const QByteArray &bytes)
{
    return device.write(bytes) == bytes.size();
}

Content pageContent(PageText page)
{
    // The closure owns the page until it is written. The captured page does not hide the namespace
    // in page::write, because a name before "::" is looked up among namespaces and types only.
    return [page = std::move(page)](QIODevice &device) { return page::write(page, device); };
}

// The exercise's name, or, before its first save, the file's own without
// what the export adds to it ("cours.gift.txt" names cours).
QString exerciseName(const Material &material, const QString &target, const QString &suffix)
{
    if (!material.name.isEmpty())
        return material.name;
    QString name = QFileInfo(target).completeBaseName();
    // ".zip" has an empty complete base name, so nothing is chopped for it. For "cours.gift.txt"
    // the name is "cours.gift" and the added part ".gift", which leaves "cours". The size test
    // keeps a name made only of the added part from becoming empty.
    const QString added = QFileInfo(suffix).completeBaseName(); // ".gift" of ".gift.txt"
    if (!added.isEmpty() && name.endsWith(added, Qt::CaseInsensitive) && name.size() > added.size())
        name.chop(added.size());
    return name;
}

FileResult<Made> page(const Material &material, conversion::Page which, const adaptive_frame::Settings &settings)
{
    FileResult<PageText> page = material.page(which, settings);
    if (!page.ok())
        return FileResult<Made>::failure(page);
    return Made{pageContent(std::move(page).value()), {}};
}

FileResult<Made> classicPage(const Material &material, const Options &, const QString &)
{
    // Default settings are passed, so options.adaptive has no effect on this export.
    return page(material, conversion::Page::Classic, {});
}

FileResult<Made> adaptivePage(const Material &material, const Options &options, const QString &)
{
    return page(material, conversion::Page::Adaptive, options.adaptive);
}

// Unlike the plain pages, the whole package is built here in memory, so a page or zip error is
// returned as a failure and the closure has only bytes to write. The page inside is the classic or
// the adaptive one, as options.page says.
FileResult<Made> scormPackage(const Material &material, const Options &options, const QString &target)
{
    const FileResult<PageText> page = material.page(options.page, options.adaptive);
    if (!page.ok())
        return FileResult<Made>::failure(page);
    const QString name = exerciseName(material, target, u".zip"_s);
    FileResult<QByteArray> zip =
        scorm::zipped(target, scorm::packageFiles(material.kind->name, name, page::toBytes(page.value())));
    if (!zip.ok())
        return FileResult<Made>::failure(zip);
    return Made{[bytes = std::move(zip).value()](QIODevice &device) { return writeAll(device, bytes); }, {}};
}

// An empty result means the export may go ahead.
QString withoutQuestionBank(const ExerciseKind &kind, const QString &exercise)
{
    if (kind.questionBank)
        return {};
    // Both values go in through one arg() call, which replaces them in a single pass; with two
    // chained calls, a path containing "%2" would have the kind's name put inside it.
    return u"L'exercice %1 n'est pas exporté vers une banque de questions : les "
           "plates-formes d'apprentissage n'ont pas de question du type « %2 »."_s.arg(fileio::nativePath(exercise),
                                                                                       kind.name);
}

// The kind must have a questionBank function, which is what withoutQuestionBank() tests
// beforehand. For a material from materialOfFile(), lines() fails when the kind is unknown, so
// material.kind is used only after that check.
FileResult<Made> bankFile(const Material &material, const QString &target, question_bank::Format format)
{
    FileResult<QStringList> lines = material.lines();
    if (!lines.ok())
        return FileResult<Made>::failure(lines);
    const question_bank::Bank bank = material.kind->questionBank(
        std::move(lines).value(), exerciseName(material, target, question_bank::fileSuffix(format)));
    // A bank without questions is an error rather than an empty file; when only some are skipped,
    // the export succeeds and the notice tells of them.
    if (bank.questions.isEmpty())
        return FileResult<Made>::failure(FileError::Other, question_bank::noQuestionMessage(material.path));
    return Made{[bytes = question_bank::bytesOf(bank, format)](QIODevice &device) { return writeAll(device, bytes); },
                question_bank::skippedNotice(bank)};
}

FileResult<Made> gift(const Material &material, const Options &, const QString &target)
{
    return bankFile(material, target, question_bank::Format::Gift);
}

FileResult<Made> moodleXml(const Material &material, const Options &, const QString &target)
{
    return bankFile(material, target, question_bank::Format::MoodleXml);
}

FileResult<Made> pdfWorksheet(const Material &material, const Options &options, const QString &)
{
    FileResult<Worksheet> read = material.worksheet();
    if (!read.ok())
        return FileResult<Made>::failure(read);
    Worksheet sheet = std::move(read).value();
    // value_or() falls back only when the option is unset: a title or instruction given as an
    // empty string still replaces the default. The default title uses sheet.kind, so the worksheet
    // has to be read first.
    sheet.title = options.title.value_or(worksheet::defaultTitle(material.name, sheet.kind));
    sheet.instruction = options.instruction.value_or(sheet.instruction);
    // options is captured by copy because drawPdf and withKey are used only when the content is
    // written, after this call has returned.
    return Made{[sheet = std::move(sheet), options](QIODevice &device) {
                    return options.drawPdf(sheet, options.withKey, device);
                },
                {}};
}

const QString kConverted = u"La conversion est terminée."_s;
const QString kExported = u"L'exportation est terminée."_s;

} // namespace

// Only the kind and the name are worked out here; the three callables keep their own copy of the
// path and go to the file when called. The kind can be null, which the lines callable reports as a
// failure.
Material materialOfFile(const QString &exercisePath)
{
    Material material;
    material.kind = exerciseKindForPath(exercisePath);
    material.name = QFileInfo(exercisePath).completeBaseName();
    material.path = exercisePath;
    material.page = [exercisePath](conversion::Page which, const adaptive_frame::Settings &settings) {
        return conversion::pageForExerciseFile(exercisePath, which, settings);
    };
    material.worksheet = [exercisePath] { return conversion::worksheetForExerciseFile(exercisePath); };
    material.lines = [exercisePath, kind = material.kind]() -> FileResult<QStringList> {
        if (!kind)
            return FileResult<QStringList>::failure(FileError::Other, conversion::unknownKindMessage(exercisePath));
        return ExerciseFileReader::read(exercisePath, kind->lineLimit, kind->textFrom);
    };
    return material;
}

// The article is never elided, so a noun starting with a vowel would come out wrong; the table's
// nouns all start with a consonant: "la page", "le paquet".
QString Export::theNoun() const
{
    return (feminine ? u"la "_s : u"le "_s) + noun;
}

QString Export::TheNoun() const
{
    return (feminine ? u"La "_s : u"Le "_s) + noun;
}

QString Export::hisNoun() const
{
    return (feminine ? u"sa "_s : u"son "_s) + noun;
}

QString Export::pronoun() const
{
    return feminine ? u"la"_s : u"le"_s;
}

QString Export::written() const
{
    return feminine ? u"écrite"_s : u"écrit"_s;
}

// The list is built on the first call and lives until the program ends, so references to its
// entries can be kept. Fields must be named in the order Export declares them, as C++ requires of
// designated initializers; those left out keep their defaults, as feminine does for "paquet".
const QList<Export> &exportList()
{
    const QString html = u"Fichiers HTML (*.HTML)|*.HTML"_s;
    static const QList<Export> list = {
        {.id = Id::ClassicPage,
         .suffix = u".HTML"_s,
         .noun = u"page"_s,
         .feminine = true,
         .menuCaption = u"&Conversion HTML"_s,
         .menuName = u"creationhtml"_s,
         .filter = html,
         .doneMessage = kConverted,
         .make = classicPage},
        {.id = Id::AdaptivePage,
         .option = u"adaptive"_s,
         .suffix = u".HTML"_s,
         .noun = u"page"_s,
         .feminine = true,
         .menuCaption = u"Conversion &HTML pour tous les écrans..."_s,
         .menuName = u"mnuConversionAdaptee"_s,
         .filter = html,
         .doneMessage = kConverted,
         .make = adaptivePage},
        {.id = Id::PdfWorksheet,
         .option = u"pdf"_s,
         .suffix = u".pdf"_s,
         .noun = u"fiche"_s,
         .feminine = true,
         .menuCaption = u"Exporter en &PDF..."_s,
         .menuName = u"mnuPdf"_s,
         .filter = u"Documents PDF (*.pdf)|*.pdf"_s,
         .doneMessage = kExported,
         .make = pdfWorksheet},
        {.id = Id::ScormPackage,
         .option = u"scorm"_s,
         .suffix = u".zip"_s,
         .noun = u"paquet"_s,
         .menuCaption = u"Exporter pour une plate-forme (&SCORM)..."_s,
         .menuName = u"mnuScorm"_s,
         .filter = u"Paquets SCORM (*.zip)|*.zip"_s,
         .doneMessage = kExported,
         .make = scormPackage},
        {.id = Id::Gift,
         .option = u"gift"_s,
         .suffix = question_bank::fileSuffix(question_bank::Format::Gift),
         .noun = u"fichier de questions"_s,
         .menuCaption = u"Exporter vers une &banque de questions..."_s,
         .menuName = u"mnuBanque"_s,
         .filter = u"GIFT (*.txt)|*.txt|Moodle XML (*.xml)|*.xml"_s,
         .doneMessage = kExported,
         .checkedBeforeName = true,
         .refusalFor = withoutQuestionBank,
         .make = gift},
        // The question bank's menu item writes it for a name ending in .xml.
        {.id = Id::MoodleXml,
         .option = u"moodle-xml"_s,
         .suffix = question_bank::fileSuffix(question_bank::Format::MoodleXml),
         .noun = u"fichier de questions"_s,
         .doneMessage = kExported,
         .checkedBeforeName = true,
         .refusalFor = withoutQuestionBank,
         .make = moodleXml},
    };
    return list;
}

// Every Id needs an entry in the list: reaching the end of the loop is undefined behaviour, not an
// error a caller could handle.
const Export &exportOf(Id id)
{
    for (const Export &made : exportList()) {
        if (made.id == id)
            return made;
    }
    Q_UNREACHABLE();
}

// The menu's question bank item offers both GIFT and Moodle XML, so the path chosen decides
// between them. Any other export is returned as asked, whatever the name.
const Export &exportForName(const Export &asked, const QString &chosenPath)
{
    if (asked.id == Id::Gift && question_bank::formatOfPath(chosenPath) == question_bank::Format::MoodleXml)
        return exportOf(Id::MoodleXml);
    return asked;
}

// An entry without a refusal function accepts every kind, shown by the empty string.
QString refusalFor(const Export &made, const ExerciseKind &kind, const QString &exercise)
{
    return made.refusalFor ? made.refusalFor(kind, exercise) : QString();
}

} // namespace exports
