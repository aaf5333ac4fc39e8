#include "core/conversion/PageConversion.h"

#include "core/document/ExerciseFileReader.h"
#include "core/document/FileIo.h"
#include "core/exercises/ExerciseKind.h"

#include <QFileInfo>

namespace conversion {

QString unknownKindMessage(const QString &path)
{
    QStringList known;
    for (const ExerciseKind &kind : exerciseKinds())
        known += QLatin1Char('.') + kind.extension;
    return QStringLiteral("Le fichier %1 n'est pas un exercice connu : son extension doit être %2.")
        .arg(QFileInfo(path).absoluteFilePath(), known.join(QStringLiteral(", ")));
}

Result pageForExerciseFile(const QString &path)
{
    const ExerciseKind *kind = exerciseKindForPath(path);
    if (!kind)
        return {{}, unknownKindMessage(path)};
    fileio::ReadResult read = fileio::readWholeFile(path);
    if (!read.ok())
        return {{}, read.error};
    const QStringList lines = ExerciseFileReader::linesOf(read.bytes);
    // The lines hold the whole text now; a large file need not stay twice.
    read.bytes = QByteArray();
    return {kind->pageFromLines(lines), {}};
}

} // namespace conversion
