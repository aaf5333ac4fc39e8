#pragma once

#include "core/worksheet/Worksheet.h"

class QIODevice;
class QPagedPaintDevice;

// Draws worksheets on paper: a printer, or a PDF file.
namespace render {

// A4, with margins every school printer can print inside.
void setUpSheetPages(QPagedPaintDevice &device);

// The sheet on the device's pages, in their own size and margins: each
// block whole on one page unless it is taller than a page, the key from
// a new page, the page's number at its foot. False if the device could
// not be painted on.
bool drawWorksheet(const Worksheet &sheet, bool withKey, QPagedPaintDevice &device);

// The sheet as a PDF document, A4, written to out.
bool writePdf(const Worksheet &sheet, bool withKey, QIODevice &out);

} // namespace render
