/*
 * Puts failed file operations into French words and into the FileError kinds that code acts on.
 * Windows codes are first turned into errno values, so reasonFor and errorKindFor serve both
 * systems. readFailure and writeFailure then wrap a reason into the full sentence with the file's
 * path. An errno value given a case in one switch needs a look at the other as well.
 */
#include "core/fileio/FileErrors.h"

#include "core/fileio/SystemFile.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace fileio {

// A relative name is completed from the current folder, so the teacher sees where the file really
// is. Symbolic links in the path are left as they are.
QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// Qt's own messages are English; the teacher gets the reason in French.
QString reasonFor(int errnoValue)
{
    switch (errnoValue) {
    case ENOENT: return QStringLiteral("le fichier ou le dossier n'existe pas");
    case EACCES:
    case EPERM: return QStringLiteral("l'accès est refusé");
    case EROFS: return QStringLiteral("le disque est en lecture seule");
    case ENOSPC: return QStringLiteral("le disque est plein");
#ifdef EDQUOT
    // Not every platform defines this number, hence the guard here and in errorKindFor.
    case EDQUOT: return QStringLiteral("le quota du disque est dépassé");
#endif
    case EFBIG: return QStringLiteral("le fichier dépasse la taille permise");
    case EISDIR: return QStringLiteral("ce nom désigne un dossier");
    case ENOTDIR: return QStringLiteral("un élément du chemin n'est pas un dossier");
    case ENAMETOOLONG: return QStringLiteral("le nom est trop long");
    case EEXIST: return QStringLiteral("un fichier de ce nom existe déjà");
    case EBUSY: return QStringLiteral("le fichier est occupé par un autre programme");
    case EMFILE:
    case ENFILE: return QStringLiteral("trop de fichiers sont ouverts");
    case ENOMEM: return QStringLiteral("la mémoire manque");
    case EIO: return QStringLiteral("erreur d'entrée-sortie du disque");
#ifdef ELOOP
    case ELOOP: return QStringLiteral("les liens symboliques du chemin forment une boucle");
#endif
    // Also reached by the -1 that errnoForWindowsError gives for a code it does not map.
    default: return QStringLiteral("erreur du système de fichiers");
    }
}

// Coarser than reasonFor: EBUSY, EIO and ELOOP have sentences of their own there but are all Other
// here, and a read-only disk counts as AccessDenied.
FileError errorKindFor(int errnoValue)
{
    switch (errnoValue) {
    case ENOENT:
    case ENOTDIR: return FileError::Missing;
    case EACCES:
    case EPERM:
    case EROFS: return FileError::AccessDenied;
    case EEXIST: return FileError::AlreadyExists;
    case EISDIR: return FileError::Folder;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return FileError::DiskFull;
    case EFBIG: return FileError::TooLarge;
    case EMFILE:
    case ENFILE: return FileError::TooManyOpenFiles;
    case ENOMEM: return FileError::OutOfMemory;
    case ENAMETOOLONG: return FileError::NameTooLong;
    default: return FileError::Other;
    }
}

#ifdef Q_OS_WIN
// Several codes fold into one errno value. A sharing violation becomes EBUSY, for example, so the
// teacher reads that another program holds the file.
int errnoForWindowsError(unsigned long windowsError)
{
    switch (windowsError) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH: return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_INVALID_ACCESS: return EACCES;
    case ERROR_WRITE_PROTECT: return EROFS;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return EEXIST;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return EBUSY;
    case ERROR_FILENAME_EXCED_RANGE: return ENAMETOOLONG;
    case ERROR_DIRECTORY: return ENOTDIR;
    case ERROR_TOO_MANY_OPEN_FILES: return EMFILE;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY: return ENOMEM;
    default: return -1; // the general reason
    }
}
#endif

QString notOrdinaryReason(sys::Node node)
{
    switch (node) {
    case sys::Node::Directory: return reasonFor(EISDIR);
    case sys::Node::Fifo: return QStringLiteral("ce n'est pas un fichier ordinaire mais un tube nommé");
    case sys::Node::Socket: return QStringLiteral("ce n'est pas un fichier ordinaire mais une prise de communication");
    case sys::Node::Device: return QStringLiteral("ce n'est pas un fichier ordinaire mais un périphérique");
    default: return QStringLiteral("ce n'est pas un fichier ordinaire");
    }
}

// Path and reason are filled in by one arg call, so a file name containing "%2" is shown as typed.
// The sentence adds the full stop, so the reason must come without one.
QString readFailure(const QString &path, const QString &reason)
{
    return QStringLiteral("Le fichier %1 n'a pas pu être lu : %2.").arg(nativePath(path), reason);
}

// The sentence promises that the old file is untouched, so it fits only failures that come before
// the target is replaced.
QString writeFailure(const QString &path, const QString &reason)
{
    return QStringLiteral("Le fichier %1 n'a pas pu être enregistré : %2. "
                          "Le fichier existant, s'il y en a un, n'a pas été modifié.")
        .arg(nativePath(path), reason);
}

// Spaces go in from the right, so the positions still to come do not shift: 1234567 becomes "1234
// 567", then "1 234 567". With three digits or fewer the loop does not run.
QString sizeText(qint64 bytes)
{
    QString digits = QString::number(bytes);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(' '));
    return digits + QStringLiteral(" octets");
}

} // namespace fileio
