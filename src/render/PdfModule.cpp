#include "render/PdfModule.h"

#include "render/WorksheetPainter.h"

#include <QGuiApplication>

namespace {

QCoreApplication *makeApplication(int &argc, char **argv)
{
#ifndef Q_OS_WIN // Windows draws without a display on its own platform
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    return new QGuiApplication(argc, argv);
}

constexpr PdfModule kModule{makeApplication, render::writePdf};

} // namespace

extern "C" Q_DECL_EXPORT const PdfModule *tavronaLeximaPdfModule()
{
    return &kModule;
}
