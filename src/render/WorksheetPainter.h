#pragma once

#include "core/worksheet/Worksheet.h"

class QIODevice;
class QPagedPaintDevice;

// Draws worksheets on paper: a printer, or a PDF file.
namespace render {

// A4, with margins every school printer can print inside.
void setUpSheetPages(QPagedPaintDevice &device);

// Empty when the sheet's text can be drawn; else, in French, why not: no
// font on the machine. Asked once before drawing.
QString fontProblem();

// The sheet on the device's pages, in their own size and margins: each
// block whole on one page unless it is taller than a page or flows, the
// key from a new page, the title and the page's number at each page's
// foot. False if the device could not be painted on.
bool drawWorksheet(const Worksheet &sheet, bool withKey, QPagedPaintDevice &device);

// The sheet as a PDF document, A4, written to out.
bool writePdf(const Worksheet &sheet, bool withKey, QIODevice &out);

} // namespace render
