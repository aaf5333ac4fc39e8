#include "core/scorm/ScormPackage.h"

#include "core/scorm/ScormManifest.h"

#include <QFile>
#include <QFileInfo>

namespace scorm {

QList<zip_archive::Entry> packageFiles(const ExerciseKind &kind, const QString &exerciseName,
                                       const QByteArray &pageBytes)
{
    const QString title = kind.name + QStringLiteral(" : ") + exerciseName;
    const QByteArray manifestBytes = manifest({identifierFor(exerciseName), title, kLauncherFile,
                                               {kLauncherFile, kPageFile}, kDefaultPassMark});
    return {{kManifestFile, manifestBytes}, {kLauncherFile, launcherPage()}, {kPageFile, pageBytes}};
}

FileResult<> writePackage(const QString &zipPath, const QList<zip_archive::Entry> &files, fileio::Existing existing)
{
    const zip_archive::Result zipped = zip_archive::build(files);
    if (!zipped.ok())
        return FileResult<>::failure(QStringLiteral("Le fichier %1 n'a pas pu être enregistré : %2.")
                                         .arg(QFileInfo(zipPath).absoluteFilePath(), zipped.error));
    return fileio::writeFileAtomically(zipPath, zipped.bytes, existing);
}

QByteArray launcherPage()
{
    // Built into the program: it opens unless the build itself is broken.
    QFile file(QStringLiteral(":/scorm/launcher.html"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace scorm
