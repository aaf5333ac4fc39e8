/*
 * Prints an exercise as a worksheet through a preview, once a usable font is known to be there.
 * The preview starts from the title, instruction and key setting kept from earlier dialogs, and
 * what the choices hold when it returns goes back into that memory.
 */
#include "gui/editor/WorksheetPrinter.h"

#include "render/WorksheetPainter.h"

#include <QPrinter>
#include <QPrinterInfo>

SheetChoices SheetChoiceMemory::offered(const Worksheet &sheet, const QString &exerciseName) const
{
    return {typedTitle_.value_or(worksheet::defaultTitle(exerciseName, sheet.kind)),
            typedInstruction_.value_or(sheet.instruction), withKey_};
}

void SheetChoiceMemory::keep(const SheetChoices &choices, const Worksheet &sheet, const QString &exerciseName)
{
    // A field left as offered by default follows the exercise (its name
    // once saved under another).
    const auto typed = [](const QString &text, const QString &byDefault) {
        // No value means "follow the default", so a later exercise name shows through. An emptied
        // field differs from a default that has text, so it is kept, and offered empty again.
        return text == byDefault ? std::nullopt : std::optional(text);
    };
    typedTitle_ = typed(choices.title, worksheet::defaultTitle(exerciseName, sheet.kind));
    typedInstruction_ = typed(choices.instruction, sheet.instruction);
    withKey_ = choices.withKey;
}

bool sheetFontsMissing(QWidget *window)
{
    const QString problem = render::fontProblem();
    if (problem.isEmpty())
        return false;
    appDialogs().warn(window, problem);
    return true;
}

void WorksheetPrinter::print(const Worksheet &sheet, const QString &exerciseName)
{
    if (sheetFontsMissing(window_))
        return;
    QPrinter printer(QPrinter::HighResolution);
    render::setUpSheetPages(printer);
    const QPrinterInfo printersOwn = QPrinterInfo::defaultPrinter();
    // After setUpSheetPages(), so that the default printer's own page size has the last word.
    if (!printersOwn.isNull() && printersOwn.defaultPageSize().isValid())
        printer.setPageSize(printersOwn.defaultPageSize());
    SheetChoices choices = choices_.offered(sheet, exerciseName);
    printer.setDocName(fileNameOfTitle(choices.title));
    appDialogs().printWithPreview(window_, printer, choices, [&sheet](QPrinter &pages, const SheetChoices &now) {
        // A copy takes the choices, so that each drawing starts from the exercise's own sheet.
        Worksheet chosen = sheet;
        chosen.title = now.title;
        chosen.instruction = now.instruction;
        render::drawWorksheet(chosen, now.withKey, pages);
    });
    choices_.keep(choices, sheet, exerciseName);
}
