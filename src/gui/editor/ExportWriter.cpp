#include "gui/editor/ExportWriter.h"

#include "core/fileio/FileIo.h"
#include "gui/document/ExerciseDocument.h"
#include "gui/editor/WriteTellingFailure.h"
#include "gui/platform/Dialogs.h"
#include "render/WorksheetPainter.h"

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
        const FileResult<exports::Made> trial = made_->make(material, options, {});
        if (!trial.ok()) {
            appDialogs().inform(window_, trial.error());
            return;
        }
    }
    const QString initial = lastPath_.isEmpty() ? exerciseNameWith(exercisePath, made_->suffix) : lastPath_;
    const std::optional<QString> chosen =
        made_->dialogOption.isEmpty() ? appDialogs().saveFileName(window_, made_->filter, initial)
                                      : appDialogs().saveFileNameWithOption(window_, made_->filter, initial,
                                                                            made_->dialogOption, options.withKey);
    if (!chosen)
        return;
    lastPath_ = *chosen;
    if (!confirmReplaceIfExists(window_, lastPath_))
        return;
    QString notice;
    const bool written = writeTellingFailure(window_, [&]() -> FileResult<> {
        const FileResult<exports::Made> made =
            exports::exportForName(*made_, lastPath_).make(material, options, lastPath_);
        if (!made.ok())
            return FileResult<>::failure(made);
        notice = made.value().notice;
        return fileio::writeFileAtomically(lastPath_, made.value().content, fileio::Existing::Replace);
    });
    if (written)
        appDialogs().inform(window_, notice.isEmpty() ? made_->doneMessage : made_->doneMessage + u'\n' + notice);
}
