#pragma once

#include "core/fileio/FileIo.h"
#include "core/scorm/ZipArchive.h"

#include <QByteArray>
#include <QList>
#include <QString>

// An exercise as a SCORM 1.2 package for a learning platform: the
// manifest, a launcher page that reports the student's score to the
// platform, and the student page itself, unchanged.
namespace scorm {

inline const QString kManifestFile = QStringLiteral("imsmanifest.xml");
inline const QString kLauncherFile = QStringLiteral("index.html");
inline const QString kPageFile = QStringLiteral("exercice.html");
inline constexpr int kDefaultPassMark = 50;

// The files of the package, the manifest first. The kind's name and the
// exercise's (its file name without extension) make the title the
// students see.
QList<zip_archive::Entry> packageFiles(const QString &kindName, const QString &exerciseName,
                                       const QByteArray &pageBytes);

// The package as the bytes of a zip file; its name is the one a failure
// gives.
FileResult<QByteArray> zipped(const QString &zipPath, const QList<zip_archive::Entry> &files);

// Writes the package as a zip file atomically, as every file is written.
FileResult<> writePackage(const QString &zipPath, const QList<zip_archive::Entry> &files,
                          fileio::Existing existing = fileio::Existing::Replace);

// The launcher page, the same in every package.
QByteArray launcherPage();

} // namespace scorm
