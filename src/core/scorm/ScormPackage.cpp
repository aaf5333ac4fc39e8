/*
 * Assembles the package in memory, then zips it and writes it out. packageFiles pairs names with
 * bytes, zipped turns the pairs into one byte array, and writePackage hands that array to the
 * atomic writer only once zipping has succeeded.
 */
#include "core/scorm/ScormPackage.h"

#include "core/scorm/ScormManifest.h"

#include <QFile>

namespace scorm {

QList<zip_archive::Entry> packageFiles(const QString &kindName, const QString &exerciseName,
                                       const QByteArray &pageBytes)
{
    const QString title = kindName + QStringLiteral(" : ") + exerciseName;
    // The manifest names the launcher and the page but not itself; a file added to the entries
    // below must be added to this list too.
    const QByteArray manifestBytes =
        manifest({identifierFor(exerciseName), title, kLauncherFile, {kLauncherFile, kPageFile}, kDefaultPassMark});
    return {{kManifestFile, manifestBytes}, {kLauncherFile, launcherPage()}, {kPageFile, pageBytes}};
}

FileResult<QByteArray> zipped(const QString &zipPath, const QList<zip_archive::Entry> &files)
{
    return zip_archive::build(zipPath, files);
}

FileResult<> writePackage(const QString &zipPath, const QList<zip_archive::Entry> &files, fileio::Existing existing)
{
    const FileResult<QByteArray> bytes = zipped(zipPath, files);
    if (!bytes.ok())
        return FileResult<>::failure(bytes);
    return fileio::writeFileAtomically(zipPath, bytes.value(), existing);
}

QByteArray launcherPage()
{
    // Built into the program: it opens unless the build itself is broken.
    QFile file(QStringLiteral(":/scorm/launcher.html"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace scorm
