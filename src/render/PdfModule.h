#pragma once

#include "core/worksheet/Worksheet.h"

class QCoreApplication;
class QIODevice;

// What the converter's PDF module offers. The converter loads it with
// QLibrary only for --pdf, so that an ordinary conversion loads neither it
// nor Qt Gui; this header names no type of Qt Gui.
struct PdfModule
{
    // The application the drawing needs, in place of the converter's
    // QCoreApplication: Qt Gui's, on a platform that needs no display.
    QCoreApplication *(*makeApplication)(int &argc, char **argv);
    // Empty when the worksheets' text can be drawn, else why not, in French.
    QString (*fontProblem)();
    // The worksheet as an A4 PDF document written to out.
    bool (*writePdf)(const Worksheet &sheet, bool withKey, QIODevice &out);
};

// The module's one exported function, which returns its table.
using PdfModuleEntry = const PdfModule *(*)();
inline constexpr char kPdfModuleEntry[] = "tavronaLeximaPdfModule";
