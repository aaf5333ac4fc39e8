/*
 * Runs the open and save commands of one editor window, using the callbacks of its ExerciseRecord
 * to fetch or replace the contents. Both directions follow one pattern: file work under a busy
 * pointer, an error text carried out of that block, then a dialog. A file becomes the document's
 * path through attachTo(), which runs only after a read or write has succeeded and also enables
 * the save action.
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
    // There is no path to save to until attachTo() runs. The action is not owned and must stay
    // alive as long as this object uses it.
    saveAction_->setEnabled(false);
}

bool ExerciseDocument::open()
{
    const std::optional<QString> chosen = appDialogs().openFileName(window_, record_.fileFilter, path_);
    // Cancelling the dialog returns false just like a failed read, but without a message.
    return chosen && openFile(*chosen);
}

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
        // Copied out so that the warning appears after the busy pointer has gone; an empty text
        // means success.
        error = read.error();
    }
    if (!error.isEmpty())
        appDialogs().warn(window_, error);
    return error.isEmpty();
}

void ExerciseDocument::save()
{
    if (path_.isEmpty() || !record_.readyToSave())
        return;
    if (writeTo(path_))
        appDialogs().inform(window_, savedMessage(path_));
}

void ExerciseDocument::saveAs()
{
    // Asked before the dialog, so the teacher does not choose a name for a save that is then
    // refused.
    if (!record_.readyToSave())
        return;
    const std::optional<QString> chosen = appDialogs().saveFileName(window_, record_.fileFilter, path_);
    // Cancelling and declining to overwrite both stop here, with the old path still attached.
    if (!chosen || !confirmReplaceIfExists(window_, *chosen))
        return;
    if (!writeTo(*chosen))
        return;
    attachTo(*chosen);
    appDialogs().inform(window_, savedMessage(*chosen));
}

void ExerciseDocument::saveOrSaveAs()
{
    if (path_.isEmpty())
        saveAs();
    else
        save();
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
    return true;
}

void ExerciseDocument::attachTo(const QString &path)
{
    path_ = path;
    saveEnabled_ = true;
    saveAction_->setEnabled(true);
}
