#include "programs/convert/PdfModuleLoader.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include <cstring>

namespace pdf_module {
namespace {

// The program's own folder, known before the application is made.
QString programFolder()
{
#ifdef Q_OS_WIN
    wchar_t path[32768];
    const DWORD length = GetModuleFileNameW(nullptr, path, DWORD(std::size(path)));
    return QFileInfo(QString::fromWCharArray(path, int(length))).absolutePath();
#else
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
#endif
}

} // namespace

bool asked(int argc, char *argv[])
{
    for (int n = 1; n < argc; ++n) {
        if (std::strcmp(argv[n], "--") == 0)
            return false;
        if (std::strcmp(argv[n], "--pdf") == 0)
            return true;
    }
    return false;
}

const PdfModule *load(QString &failure)
{
    // Left loaded to the end: the application it makes lives in it.
    static QLibrary library;
    library.setFileName(QDir::cleanPath(programFolder() + QLatin1Char('/') + QStringLiteral(LEXIMA_PDF_MODULE)));
    const auto entry = reinterpret_cast<PdfModuleEntry>(library.resolve(kPdfModuleEntry));
    if (!entry) {
        // Qt's own words last, for whoever helps the teacher.
        failure = QStringLiteral("Les documents PDF ne peuvent pas être écrits : le module %1 manque ou ne se "
                                 "charge pas. Réinstallez le programme. (%2)")
                      .arg(QDir::toNativeSeparators(library.fileName()), library.errorString());
        return nullptr;
    }
    return entry();
}

} // namespace pdf_module
