#include "core/conversion/PageConversion.h"

#include "core/document/ExerciseFileReader.h"
#include "core/exercises/ExerciseKind.h"

#include <QDir>
#include <QFileInfo>

namespace conversion {

QString unknownKindMessage(const QString &path)
{
    QStringList known;
    for (const ExerciseKind &kind : exerciseKinds())
        known += QLatin1Char('.') + kind.extension;
    return QStringLiteral("Le fichier %1 n'est pas un exercice connu : son extension doit être %2.")
        .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), known.join(QStringLiteral(", ")));
}

QString outputPathFor(const QString &exercisePath, const QString &suffix)
{
    const QFileInfo info(exercisePath);
    return info.dir().filePath(info.completeBaseName() + suffix);
}

Result pageForExerciseFile(const QString &path, Page page)
{
    const ExerciseKind *kind = exerciseKindForPath(path);
    if (!kind)
        return Result::failure(FileError::Other, unknownKindMessage(path));
    const auto build = page == Page::Adaptive ? kind->adaptivePageFromLines : kind->pageFromLines;
    if (!build) {
        return Result::failure(FileError::Other,
                               QStringLiteral("Le fichier %1 ne peut pas encore devenir une page pour tous les "
                                              "écrans : ce type d'exercice n'en a pas.")
                                   .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())));
    }
    FileResult<QStringList> lines = ExerciseFileReader::read(path, kind->lineLimit, kind->textFrom);
    if (!lines.ok())
        return Result::failure(lines);
    return build(std::move(lines).value());
}

} // namespace conversion
