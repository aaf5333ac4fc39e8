#include "render/PdfModule.h"

#include "render/WorksheetPainter.h"

#include <QGuiApplication>

namespace {

QtMessageHandler qtsOwn = nullptr;

// Qt's notes on the desktop the converter does without (no runtime
// folder, say) are nothing a teacher can act on; its errors still show.
void errorsOnly(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        qtsOwn(type, context, message);
}

QCoreApplication *makeApplication(int &argc, char **argv)
{
    qtsOwn = qInstallMessageHandler(errorsOnly);
#ifndef Q_OS_WIN // Windows draws without a display on its own platform
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    return new QGuiApplication(argc, argv);
}

constexpr PdfModule kModule{makeApplication, render::fontProblem, render::writePdf};

} // namespace

extern "C" Q_DECL_EXPORT const PdfModule *tavronaLeximaPdfModule()
{
    return &kModule;
}
