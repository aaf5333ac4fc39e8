/*
 * Sends a worksheet to a print preview or to a PDF file. Both leave the drawing to the render
 * functions, which are told whether to include the answer key: the preview passes that choice to
 * its callback, the export settles it with the file dialog.
 */
#include "gui/editor/WorksheetPrinter.h"

#include "core/fileio/FileIo.h"
#include "gui/document/ExerciseDocument.h"
#include "gui/editor/WriteTellingFailure.h"
#include "gui/platform/Dialogs.h"
#include "render/WorksheetPainter.h"

#include <QPrinter>
#include <QPrinterInfo>

void WorksheetPrinter::print(const Worksheet &sheet)
{
    QPrinter printer(QPrinter::HighResolution);
    render::setUpSheetPages(printer);
    // The default printer's page size must come after the general page setup to replace its size;
    // with no default printer, or no valid size from it, that setup stands.
    const QPrinterInfo printersOwn = QPrinterInfo::defaultPrinter();
    if (!printersOwn.isNull() && printersOwn.defaultPageSize().isValid())
        printer.setPageSize(printersOwn.defaultPageSize());
    printer.setDocName(sheet.title);
    appDialogs().printWithPreview(
        window_, printer, [&sheet](QPrinter &pages, bool withKey) { render::drawWorksheet(sheet, withKey, pages); });
}

void WorksheetPrinter::exportPdf(const Worksheet &sheet, const QString &exercisePath)
{
    const QString initial = pdfPath_.isEmpty() ? exerciseNameWith(exercisePath, QStringLiteral(".pdf")) : pdfPath_;
    // The option's starting value; the write below reads the variable only after the dialog has
    // returned.
    bool withKey = true;
    const std::optional<QString> chosen = appDialogs().saveFileNameWithOption(
        window_, QStringLiteral("Documents PDF (*.pdf)|*.pdf"), initial, QStringLiteral("Avec le corrigé"), withKey);
    if (!chosen)
        return;
    pdfPath_ = *chosen;
    if (!confirmReplaceIfExists(window_, pdfPath_))
        return;
    const bool written = writeTellingFailure(window_, [&] {
        return fileio::writeFileAtomically(
            pdfPath_, [&](QIODevice &device) { return render::writePdf(sheet, withKey, device); },
            fileio::Existing::Replace);
    });
    if (written)
        appDialogs().inform(window_, QStringLiteral("L'exportation est terminée."));
}
