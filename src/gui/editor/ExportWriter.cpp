/*
 * Takes an exercise from its material to a finished file for one export. Where the export asks for
 * it, a trial making comes first; then a name is chosen, with the title, instruction and answer
 * key as well for a worksheet. The content to be written is made after the replacement question,
 * and making and writing run together inside writeTellingFailure. The path chosen stays in
 * lastPath_, so the next writing starts from it.
 */
#include "gui/editor/ExportWriter.h"

#include "core/fileio/FileIo.h"
#include "gui/document/ExerciseDocument.h"
#include "gui/editor/WriteTellingFailure.h"
#include "gui/platform/Dialogs.h"
#include "render/WorksheetPainter.h"

#include <QDir>

bool writePageFile(QWidget *window, const QString &path, const PageText &parts)
{
    return writeTellingFailure(window, [&] { return page::writeFile(path, parts); });
}

void ExportWriter::write(const exports::Material &material, const QString &exercisePath)
{
    exports::Options options;
    options.drawPdf = render::writePdf;
    // Said before any name is asked, when nothing could be written (a
    // question bank without a question).
    if (made_->checkedBeforeName) {
        // Made with an empty path and then dropped: only its error counts here, and the real
        // content is made again once the name is known.
        const FileResult<exports::Made> trial = made_->make(material, options, {});
        if (!trial.ok()) {
            appDialogs().inform(window_, trial.error());
            return;
        }
    }
    const QString initial = lastPath_.isEmpty() ? exerciseNameWith(exercisePath, made_->suffix) : lastPath_;
    std::optional<QString> chosen;
    if (sheetChoices_) {
        if (sheetFontsMissing(window_))
            return;
        const FileResult<Worksheet> sheet = material.worksheet();
        SheetChoices choices = sheetChoices_->offered(sheet.value(), material.name);
        chosen = appDialogs().saveSheetFileName(window_, made_->filter, initial, choices);
        if (!chosen)
            return;
        // Kept after the dialog is accepted, so that cancelling it leaves the remembered choices
        // as they were.
        sheetChoices_->keep(choices, sheet.value(), material.name);
        options.withKey = choices.withKey;
        options.title = choices.title;
        options.instruction = choices.instruction;
    } else {
        chosen = appDialogs().saveFileName(window_, made_->filter, initial);
    }
    if (!chosen)
        return;
    lastPath_ = *chosen;
    if (!confirmReplaceIfExists(window_, lastPath_))
        return;
    // Lives outside the lambda because the making fills it in and the message shown after the
    // writing reads it.
    QString notice;
    const bool written = writeTellingFailure(window_, [&]() -> FileResult<> {
        const FileResult<exports::Made> made =
            exports::exportForName(*made_, lastPath_).make(material, options, lastPath_);
        // A failed making goes out as the result of the whole step, so the file at lastPath_ is
        // not touched.
        if (!made.ok())
            return FileResult<>::failure(made);
        notice = made.value().notice;
        return fileio::writeFileAtomically(lastPath_, made.value().content, fileio::Existing::Replace);
    });
    // The sheet's message says where it is, as a save's does.
    if (sheetChoices_)
        notice = QDir::toNativeSeparators(lastPath_);
    if (written)
        appDialogs().inform(window_, notice.isEmpty() ? made_->doneMessage : made_->doneMessage + u'\n' + notice);
}
