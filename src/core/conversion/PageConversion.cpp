/*
 * Turns an exercise file into a page or a worksheet. The extension selects an ExerciseKind, whose
 * limits tell ExerciseFileReader how to cut the file into lines and whose functions build the
 * result from them. A failure to recognise or read the file is returned to the caller as a
 * FileResult.
 */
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
    // Just the last extension goes: "unit.2.abc" with ".HTML" gives "unit.2.HTML". Exercises in
    // one folder that differ by that extension alone share an output path.
    return info.dir().filePath(info.completeBaseName() + suffix);
}

namespace {

// What the kind of the file makes of its lines.
template <typename Made>
FileResult<Made> fromExerciseFile(const QString &path, Made (*ExerciseKind::*make)(QStringList))
{
    const ExerciseKind *kind = exerciseKindForPath(path);
    if (!kind)
        return FileResult<Made>::failure(FileError::Other, unknownKindMessage(path));
    FileResult<QStringList> lines = ExerciseFileReader::read(path, kind->lineLimit, kind->textFrom);
    if (!lines.ok())
        return FileResult<Made>::failure(lines);
    // make names a field of ExerciseKind that holds a function, so this calls the one stored for
    // this file's kind.
    return (kind->*make)(std::move(lines).value());
}

} // namespace

Result pageForExerciseFile(const QString &path, Page page)
{
    // Tested first, so the adaptive page is made from decoded text even for a kind that has a
    // Windows-1252 function.
    if (page == Page::Adaptive)
        return fromExerciseFile(path, &ExerciseKind::adaptivePageFromLines);
    const ExerciseKind *kind = exerciseKindForPath(path);
    // Such a kind gets the file's bytes undecoded, one byte a character in memory instead of two.
    // An unknown kind falls through to fromExerciseFile, which reports it.
    if (kind && kind->pageFromCp1252Lines) {
        FileResult<QByteArrayList> lines = ExerciseFileReader::readCp1252(path, kind->lineLimit, kind->cp1252TextFrom);
        if (!lines.ok())
            return Result::failure(lines);
        return kind->pageFromCp1252Lines(std::move(lines).value());
    }
    return fromExerciseFile(path, &ExerciseKind::pageFromLines);
}

FileResult<Worksheet> worksheetForExerciseFile(const QString &path)
{
    FileResult<Worksheet> sheet = fromExerciseFile(path, &ExerciseKind::worksheetFromLines);
    // A failed result has no worksheet to title and is returned as it is.
    if (sheet.ok())
        sheet.value().title = worksheet::defaultTitle(QFileInfo(path).completeBaseName(), sheet.value().kind);
    return sheet;
}

} // namespace conversion
