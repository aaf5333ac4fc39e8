/*
 * Opens and saves the exercise file of one editor window, which supplies its content and its
 * checks as the functions of record_. The commands take the window's readiness, ask for a path
 * where one is needed, then go through openFile() or writeTo(), which show any error themselves.
 * path_ changes in attachTo() alone, after a file was read or written, so a failure leaves the
 * document tied to its earlier file.
 */
#include "gui/document/ExerciseDocument.h"

#include "core/conversion/PageConversion.h"
#include "core/document/ExerciseFileReader.h"
#include "core/document/ExerciseFileWriter.h"
#include "core/fileio/FileIo.h"
#include "gui/platform/BusyPointer.h"
#include "gui/platform/Dialogs.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

bool confirmReplaceIfExists(QWidget *window, const QString &path)
{
    if (!QFileInfo::exists(path))
        return true;
    return appDialogs().askYesNo(window, QStringLiteral("Fichier existant"),
                                 path + QStringLiteral(" existe.\r\nDésirez-vous l'écraser?"));
}

QString exerciseNameWith(const QString &exercisePath, const QString &extension)
{
    return exercisePath.isEmpty() ? QString() : conversion::outputPathFor(exercisePath, extension);
}

namespace {

QString savedMessage(const QString &path)
{
    return QStringLiteral("L'enregistrement est terminé.\n") + QDir::toNativeSeparators(path);
}

} // namespace

ExerciseDocument::ExerciseDocument(QWidget *window, ExerciseRecord record, QAction *saveAction)
    : window_(window), record_(std::move(record)), saveAction_(saveAction)
{
    // There is no file to save to yet; attachTo() enables the action at the first file opened or
    // saved.
    saveAction_->setEnabled(false);
}

bool ExerciseDocument::open()
{
    // Asked before the file dialog, so a refusal shows no dialog at all.
    if (!record_.readyToReplace())
        return false;
    const std::optional<QString> chosen = appDialogs().openFileName(window_, record_.fileFilter, path_);
    return chosen && openFile(*chosen);
}

// Replaces the exercise without asking readyToReplace; callers other than open() must have settled
// that themselves.
bool ExerciseDocument::openFile(const QString &path)
{
    QString error;
    {
        BusyPointer busy;
        // The whole file is read before anything of the exercise changes,
        // so a file that cannot be read leaves the window as it was.
        const FileResult<QStringList> read = ExerciseFileReader::read(path, record_.lineLimit);
        if (read.ok()) {
            record_.load(read.value());
            attachTo(path);
        }
        // Copied out of the block so that the busy pointer is gone before the warning opens.
        error = read.error();
    }
    if (!error.isEmpty())
        appDialogs().warn(window_, error);
    return error.isEmpty();
}

QString ExerciseDocument::name() const
{
    return path_.isEmpty() ? QStringLiteral("Sans titre") : QFileInfo(path_).fileName();
}

bool ExerciseDocument::save()
{
    if (path_.isEmpty() || !record_.readyToSave())
        return false;
    if (!writeTo(path_))
        return false;
    appDialogs().inform(window_, savedMessage(path_));
    return true;
}

bool ExerciseDocument::saveAs()
{
    // Kept apart from saveAsReady() so that saveOrSaveAsReady() does not take the readiness twice.
    return record_.readyToSave() && saveAsReady();
}

bool ExerciseDocument::saveAsReady()
{
    const std::optional<QString> chosen = appDialogs().saveFileName(window_, record_.fileFilter, path_);
    if (!chosen || !confirmReplaceIfExists(window_, *chosen))
        return false;
    if (!writeTo(*chosen))
        return false;
    // Comes after the write: a failed "save as" keeps the earlier path, and the next save goes
    // there.
    attachTo(*chosen);
    appDialogs().inform(window_, savedMessage(*chosen));
    return true;
}

bool ExerciseDocument::saveOrSaveAs()
{
    return path_.isEmpty() ? saveAs() : save();
}

bool ExerciseDocument::saveOrSaveAsReady()
{
    // Skips readyToSave, which the caller must already have taken.
    if (path_.isEmpty())
        return saveAsReady();
    if (!writeTo(path_))
        return false;
    appDialogs().inform(window_, savedMessage(path_));
    return true;
}

bool ExerciseDocument::writeTo(const QString &path)
{
    QString error;
    {
        BusyPointer busy;
        error = fileio::writeFileAtomically(path, ExerciseFileWriter::toBytes(record_.lines())).error();
    }
    if (!error.isEmpty()) {
        appDialogs().warn(window_, error);
        return false;
    }
    // Told only after a successful write, as the window then drops its mark of unsaved changes.
    record_.written();
    return true;
}

void ExerciseDocument::attachTo(const QString &path)
{
    path_ = path;
    saveEnabled_ = true;
    // Also makes the editor window switch off its own Ctrl+S shortcut, which served until now.
    saveAction_->setEnabled(true);
}
