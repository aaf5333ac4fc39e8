/*
 * Turns an exercise file into the bytes of a question-bank file and words the French messages that
 * go with it. bankFileOf runs the whole path: it looks up the kind, refuses a kind that has no
 * bank, reads the lines, builds the bank and hands it to the GIFT or Moodle XML writer. A step
 * that cannot go on ends the path with a failure that carries its message or the reader's error.
 */
#include "core/question_bank/BankFile.h"

#include "core/conversion/PageConversion.h"
#include "core/document/ExerciseFileReader.h"
#include "core/fileio/FileErrors.h"
#include "core/question_bank/GiftWriter.h"
#include "core/question_bank/MoodleXmlWriter.h"

#include <QFileInfo>

namespace question_bank {

QString fileSuffix(Format format)
{
    return format == Format::Gift ? QStringLiteral(".gift.txt") : QStringLiteral(".moodle.xml");
}

Format formatOfPath(const QString &path)
{
    // suffix() is what follows the last dot: "a.moodle.xml" gives "xml" and "a.gift.txt" gives
    // "txt", so the names made with fileSuffix lead back to their own format.
    return QFileInfo(path).suffix().compare(QLatin1String("xml"), Qt::CaseInsensitive) == 0 ? Format::MoodleXml
                                                                                            : Format::Gift;
}

QByteArray bytesOf(const Bank &bank, Format format)
{
    return format == Format::Gift ? toGift(bank) : toMoodleXml(bank);
}

QString notExportableMessage(const ExerciseKind &kind, const QString &exercise)
{
    if (kind.questionBank)
        return {};
    // Both values go into one arg call, which fills the places in a single pass: a "%2" in the
    // file's path stays as it is.
    return QStringLiteral("L'exercice %1 n'est pas exporté vers une banque de questions : les "
                          "plates-formes d'apprentissage n'ont pas de question du type « %2 ».")
        .arg(fileio::nativePath(exercise), kind.name);
}

QString noQuestionMessage(const QString &exercise)
{
    const QString which = exercise.isEmpty() ? QStringLiteral("L'exercice")
                                             : QStringLiteral("L'exercice %1").arg(fileio::nativePath(exercise));
    return QStringLiteral("%1 n'est pas exporté : il n'a aucune question complète, avec sa réponse exacte.").arg(which);
}

QString skippedNotice(const Bank &bank)
{
    if (bank.skippedItems.isEmpty())
        return {};
    QStringList numbers;
    for (const int item : bank.skippedItems)
        numbers += QString::number(item);
    if (numbers.size() == 1)
        return QStringLiteral("La ligne %1 n'est pas exportée : %2.").arg(numbers.first(), bank.skipReason);
    return QStringLiteral("Les lignes %1 ne sont pas exportées : %2.")
        .arg(numbers.join(QStringLiteral(", ")), bank.skipReason);
}

FileResult<QByteArray> bankFileOf(const QString &exercisePath, Format format)
{
    const ExerciseKind *kind = exerciseKindForPath(exercisePath);
    if (!kind)
        return FileResult<QByteArray>::failure(FileError::Other, conversion::unknownKindMessage(exercisePath));
    // The refusal is empty only when kind->questionBank is set, so this check also guards the call
    // to it below.
    const QString refusal = notExportableMessage(*kind, exercisePath);
    if (!refusal.isEmpty())
        return FileResult<QByteArray>::failure(FileError::Other, refusal);
    FileResult<QStringList> lines = ExerciseFileReader::read(exercisePath, kind->lineLimit, kind->textFrom);
    if (!lines.ok())
        return FileResult<QByteArray>::failure(lines);
    // The lines are moved out here and must not be read afterwards. completeBaseName keeps inner
    // dots: "a.b.txt" names the category "a.b".
    const Bank bank = kind->questionBank(std::move(lines).value(), QFileInfo(exercisePath).completeBaseName());
    if (bank.questions.isEmpty())
        return FileResult<QByteArray>::failure(FileError::Other, noQuestionMessage(exercisePath));
    return bytesOf(bank, format);
}

} // namespace question_bank
