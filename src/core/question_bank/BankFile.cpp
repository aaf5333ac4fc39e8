/*
 * Picks the writer, file suffix and format for a question bank, and words the French messages
 * about what an export left out.
 */
#include "core/question_bank/BankFile.h"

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
    // suffix() is what follows the last dot: "a.moodle.XML" gives "XML" and so MoodleXml,
    // "a.gift.txt" gives "txt" and so Gift.
    return QFileInfo(path).suffix().compare(QLatin1String("xml"), Qt::CaseInsensitive) == 0 ? Format::MoodleXml
                                                                                            : Format::Gift;
}

QByteArray bytesOf(const Bank &bank, Format format)
{
    return format == Format::Gift ? toGift(bank) : toMoodleXml(bank);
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
    // French needs its own singular sentence: 3 alone gives "La ligne 3", while 3 and 5 give "Les
    // lignes 3, 5".
    if (numbers.size() == 1)
        return QStringLiteral("La ligne %1 n'est pas exportée : %2.").arg(numbers.first(), bank.skipReason);
    // Both values go into one arg call, so a "%1" inside the reason is not taken for a
    // placeholder.
    return QStringLiteral("Les lignes %1 ne sont pas exportées : %2.")
        .arg(numbers.join(QStringLiteral(", ")), bank.skipReason);
}

} // namespace question_bank
