/*
 * Reads and writes whole files and turns a failure into a French sentence. Both functions refuse a
 * directory first, then clear errno before each step that can fail and translate what that step
 * left in it. An empty sentence means success, so callers test the sentence and not the bytes.
 */
#include "core/document/FileIo.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace fileio {
namespace {

// Made absolute so that the message tells the folder even when the path was relative.
QString nativePath(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

// QFile's own messages are English; the teacher gets the reason in French.
QString reasonFor(int errnoValue)
{
    // Zero, left when the failing call set no errno, falls to the general sentence.
    switch (errnoValue) {
    case ENOENT: return QStringLiteral("le fichier ou le dossier n'existe pas");
    case EACCES:
    case EPERM: return QStringLiteral("l'accès est refusé");
    case EROFS: return QStringLiteral("le disque est en lecture seule");
    case ENOSPC: return QStringLiteral("le disque est plein");
    case EDQUOT: return QStringLiteral("le quota du disque est dépassé");
    case EFBIG: return QStringLiteral("le fichier dépasse la taille permise");
    case EISDIR: return QStringLiteral("ce nom désigne un dossier");
    case ENOTDIR: return QStringLiteral("un élément du chemin n'est pas un dossier");
    case ENAMETOOLONG: return QStringLiteral("le nom est trop long");
    case EIO: return QStringLiteral("erreur d'entrée-sortie du disque");
    default: return QStringLiteral("erreur du système de fichiers");
    }
}

QString readFailure(const QString &path, const QString &reason)
{
    return QStringLiteral("Le fichier %1 n'a pas pu être lu : %2.").arg(nativePath(path), reason);
}

QString writeFailure(const QString &path, const QString &reason)
{
    return QStringLiteral("Le fichier %1 n'a pas pu être enregistré : %2. "
                          "Le fichier existant, s'il y en a un, n'a pas été modifié.")
        .arg(nativePath(path), reason);
}

} // namespace

ReadResult readWholeFile(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return {{}, readFailure(path, reasonFor(EISDIR))};
    QFile file(path);
    // Cleared so that a value left by an earlier call is not reported as the reason.
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        return {{}, readFailure(path, reasonFor(errno))};
    errno = 0;
    // An empty file gives empty bytes without an error, so the outcome is taken from error() and
    // not from the size.
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {{}, readFailure(path, reasonFor(errno))};
    return {std::move(bytes), {}};
}

QString writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    if (QFileInfo(path).isDir())
        return writeFailure(path, reasonFor(EISDIR));
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return writeFailure(path, reasonFor(errno));
    // Flushing before the commit keeps the reason of a failed write (a
    // full disk, say) before the clean-up of the temporary file hides it.
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        // Copied at once, since cancelWriting() and building the message may call the system and
        // change errno.
        const int writeErrno = errno;
        file.cancelWriting();
        return writeFailure(path, reasonFor(writeErrno));
    }
    errno = 0;
    if (!file.commit())
        return writeFailure(path, reasonFor(errno));
    return {};
}

} // namespace fileio
