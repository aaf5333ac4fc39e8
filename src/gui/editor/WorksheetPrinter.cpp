#include "gui/editor/WorksheetPrinter.h"

#include "gui/platform/Dialogs.h"
#include "render/WorksheetPainter.h"

#include <QPrinter>
#include <QPrinterInfo>

void WorksheetPrinter::print(const Worksheet &sheet)
{
    QPrinter printer(QPrinter::HighResolution);
    render::setUpSheetPages(printer);
    const QPrinterInfo printersOwn = QPrinterInfo::defaultPrinter();
    if (!printersOwn.isNull() && printersOwn.defaultPageSize().isValid())
        printer.setPageSize(printersOwn.defaultPageSize());
    printer.setDocName(sheet.title);
    appDialogs().printWithPreview(
        window_, printer, [&sheet](QPrinter &pages, bool withKey) { render::drawWorksheet(sheet, withKey, pages); },
        QStringLiteral("Avec le corrigé"));
}
