#include "gui/editor/WorksheetPrinter.h"

#include "core/fileio/FileIo.h"
#include "gui/document/ExerciseDocument.h"
#include "gui/editor/WriteTellingFailure.h"
#include "gui/platform/Dialogs.h"
#include "render/WorksheetPainter.h"

#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

Worksheet chosen(Worksheet sheet, const SheetChoices &choices)
{
    sheet.title = choices.title;
    sheet.instruction = choices.instruction;
    return sheet;
}

} // namespace

bool WorksheetPrinter::fontsMissing()
{
    const QString problem = render::fontProblem();
    if (problem.isEmpty())
        return false;
    appDialogs().warn(window_, problem);
    return true;
}

SheetChoices WorksheetPrinter::startingChoices(const Worksheet &sheet, const QString &exercisePath) const
{
    return {typedTitle_.value_or(worksheet::defaultTitle(exercisePath, sheet.kind)),
            typedInstruction_.value_or(sheet.instruction), withKey_};
}

void WorksheetPrinter::keep(const SheetChoices &choices, const Worksheet &sheet, const QString &exercisePath)
{
    // What the teacher typed stays for the next sheet of this window; a
    // field left as offered by default follows the exercise (its name once
    // saved under another).
    const auto typed = [](const QString &text, const QString &byDefault) {
        return text == byDefault ? std::nullopt : std::optional(text);
    };
    typedTitle_ = typed(choices.title, worksheet::defaultTitle(exercisePath, sheet.kind));
    typedInstruction_ = typed(choices.instruction, sheet.instruction);
    withKey_ = choices.withKey;
}

void WorksheetPrinter::print(const Worksheet &sheet, const QString &exercisePath)
{
    if (fontsMissing())
        return;
    QPrinter printer(QPrinter::HighResolution);
    render::setUpSheetPages(printer);
    const QPrinterInfo printersOwn = QPrinterInfo::defaultPrinter();
    if (!printersOwn.isNull() && printersOwn.defaultPageSize().isValid())
        printer.setPageSize(printersOwn.defaultPageSize());
    SheetChoices choices = startingChoices(sheet, exercisePath);
    printer.setDocName(fileNameOfTitle(choices.title));
    appDialogs().printWithPreview(window_, printer, choices, [&sheet](QPrinter &pages, const SheetChoices &now) {
        render::drawWorksheet(chosen(sheet, now), now.withKey, pages);
    });
    keep(choices, sheet, exercisePath);
}

void WorksheetPrinter::exportPdf(const Worksheet &sheet, const QString &exercisePath)
{
    if (fontsMissing())
        return;
    const QString initial = pdfPath_.isEmpty() ? exerciseNameWith(exercisePath, QStringLiteral(".pdf")) : pdfPath_;
    SheetChoices choices = startingChoices(sheet, exercisePath);
    const std::optional<QString> path =
        appDialogs().saveSheetFileName(window_, QStringLiteral("Documents PDF (*.pdf)|*.pdf"), initial, choices);
    if (!path)
        return;
    keep(choices, sheet, exercisePath);
    pdfPath_ = *path;
    if (!confirmReplaceIfExists(window_, pdfPath_))
        return;
    const Worksheet printed = chosen(sheet, choices);
    const bool written = writeTellingFailure(window_, [&] {
        return fileio::writeFileAtomically(
            pdfPath_, [&](QIODevice &device) { return render::writePdf(printed, choices.withKey, device); },
            fileio::Existing::Replace);
    });
    if (written)
        appDialogs().inform(window_,
                            QStringLiteral("L'exportation est terminée.\n") + QDir::toNativeSeparators(pdfPath_));
}
