#pragma once

#include "render/PdfModule.h"

#include <QCoreApplication>

#include <memory>

// The converter starts as a Qt Core program. Only --pdf needs Qt Gui, to
// draw; its module is loaded from beside the program (LEXIMA_PDF_MODULE),
// and then makes the application itself.
namespace pdf_module {

// Whether the command line asks for PDF documents, read before Qt reads it.
bool asked(int argc, char *argv[]);

// The loaded module, or null with the French reason in failure.
const PdfModule *load(QString &failure);

} // namespace pdf_module
