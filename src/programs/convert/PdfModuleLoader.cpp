#include "programs/convert/PdfModuleLoader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <elf.h>
#endif

#include <algorithm>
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

#ifndef Q_OS_WIN
// The size an ELF file's own headers say it has at least: the end of its
// furthest segment and of its section table. The system maps a module
// without reading it, so a cut-off module would crash the converter on
// the first page it touches past its end (SIGBUS); its headers tell.
// Zero when the start is no 64-bit ELF header at all.
qint64 elfSize(QFile &file)
{
    Elf64_Ehdr header;
    if (file.read(reinterpret_cast<char *>(&header), sizeof header) != qint64(sizeof header)
        || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64
        || header.e_phentsize != sizeof(Elf64_Phdr))
        return 0;
    qint64 end = qint64(header.e_shoff) + qint64(header.e_shnum) * header.e_shentsize;
    end = std::max(end, qint64(header.e_phoff) + qint64(header.e_phnum) * header.e_phentsize);
    if (!file.seek(qint64(header.e_phoff)))
        return end;
    for (int n = 0; n < header.e_phnum; ++n) {
        Elf64_Phdr segment;
        if (file.read(reinterpret_cast<char *>(&segment), sizeof segment) != qint64(sizeof segment))
            return end;
        end = std::max(end, qint64(segment.p_offset + segment.p_filesz));
    }
    return end;
}
#endif

// Why the module cannot be loaded, when a look at its file tells.
QString damage(const QString &path)
{
#ifdef Q_OS_WIN
    // The system reads a DLL before it runs it, and refuses a cut one.
    Q_UNUSED(path);
    return {};
#else
    // Named without its suffix, as QLibrary takes it.
    QFile file(QFile::exists(path) ? path : path + QStringLiteral(".so"));
    if (!file.open(QIODevice::ReadOnly))
        return {}; // the loader's own words say why
    const qint64 needed = elfSize(file);
    if (needed == 0)
        return QStringLiteral("ce n'est pas un module de ce système");
    if (file.size() < needed)
        return QStringLiteral("il est incomplet (%1 octets sur au moins %2)").arg(file.size()).arg(needed);
    return {};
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
    const QString damaged = damage(library.fileName());
    if (!damaged.isEmpty()) {
        failure = QStringLiteral("Les documents PDF ne peuvent pas être écrits : le module %1 est abîmé, %2. "
                                 "Réinstallez le programme.")
                      .arg(QDir::toNativeSeparators(library.fileName()), damaged);
        return nullptr;
    }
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
