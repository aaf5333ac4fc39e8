#include "core/scorm/ZipArchive.h"

#include "core/fileio/FileErrors.h"

#include <QLibrary>

#include <memory>
#include <zip.h>

namespace zip_archive {
namespace {

// Every function of libzip used here, each through a pointer of its own
// declared type, resolved once the first package is written.
// clang-format off
#define LEXIMA_ZIP_FUNCTIONS(F) \
    F(zip_close) \
    F(zip_discard) \
    F(zip_error_fini) \
    F(zip_error_init) \
    F(zip_error_strerror) \
    F(zip_file_add) \
    F(zip_get_error) \
    F(zip_open_from_source) \
    F(zip_source_buffer) \
    F(zip_source_buffer_create) \
    F(zip_source_close) \
    F(zip_source_error) \
    F(zip_source_free) \
    F(zip_source_keep) \
    F(zip_source_open) \
    F(zip_source_read) \
    F(zip_source_stat) \
    F(zip_stat_init)
// clang-format on

struct LibZip
{
#define LEXIMA_ZIP_POINTER(name) decltype(&::name) name = nullptr;
    LEXIMA_ZIP_FUNCTIONS(LEXIMA_ZIP_POINTER)
#undef LEXIMA_ZIP_POINTER
    QString error; // why it could not be loaded, in French
};

// Loaded and resolved once, on the first call; kept to the end.
const LibZip &libzip()
{
    static const LibZip loaded = [] {
        LibZip zip;
        QLibrary library(QStringLiteral(LEXIMA_LIBZIP_RUNTIME));
        if (!library.load()) {
            zip.error = QStringLiteral("la bibliothèque %1 n'a pas pu être chargée (%2)")
                            .arg(QStringLiteral(LEXIMA_LIBZIP_RUNTIME), library.errorString());
            return zip;
        }
#define LEXIMA_ZIP_RESOLVE(name)                                                                                       \
    zip.name = reinterpret_cast<decltype(zip.name)>(library.resolve(#name));                                           \
    if (!zip.name && zip.error.isEmpty())                                                                              \
        zip.error = QStringLiteral("la bibliothèque %1 n'a pas la fonction %2")                                        \
                        .arg(QStringLiteral(LEXIMA_LIBZIP_RUNTIME), QStringLiteral(#name));
        LEXIMA_ZIP_FUNCTIONS(LEXIMA_ZIP_RESOLVE)
#undef LEXIMA_ZIP_RESOLVE
        return zip;
    }();
    return loaded;
}

struct SourceRelease
{
    void operator()(zip_source_t *source) const { libzip().zip_source_free(source); }
};
using Source = std::unique_ptr<zip_source_t, SourceRelease>;

using Result = FileResult<QByteArray>;

// The library's own words, or why it could not be loaded.
Result failure(const QString &zipPath, const QString &why)
{
    return Result::failure(
        FileError::Other,
        QStringLiteral("Le fichier %1 n'a pas pu être enregistré : %2.").arg(fileio::nativePath(zipPath), why));
}

Result failure(const QString &zipPath, zip_error_t *error)
{
    return failure(zipPath, QString::fromLocal8Bit(libzip().zip_error_strerror(error)));
}

// What the archive's closing wrote into the buffer source.
Result contentsOf(const QString &zipPath, zip_source_t *buffer)
{
    const LibZip &zip = libzip();
    zip_stat_t stat;
    zip.zip_stat_init(&stat);
    if (zip.zip_source_stat(buffer, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return failure(zipPath, zip.zip_source_error(buffer));
    if (zip.zip_source_open(buffer) != 0)
        return failure(zipPath, zip.zip_source_error(buffer));
    QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
    const zip_int64_t read = zip.zip_source_read(buffer, bytes.data(), stat.size);
    zip.zip_source_close(buffer);
    if (read != zip_int64_t(stat.size))
        return failure(zipPath, zip.zip_source_error(buffer));
    return bytes;
}

} // namespace

Result build(const QString &zipPath, const QList<Entry> &entries)
{
    const LibZip &zip = libzip();
    if (!zip.error.isEmpty())
        return failure(zipPath, zip.error);
    zip_error_t error;
    zip.zip_error_init(&error);
    Source buffer(zip.zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!buffer) {
        Result failed = failure(zipPath, &error);
        zip.zip_error_fini(&error);
        return failed;
    }
    // The archive frees its source when it closes; the buffer must outlive
    // it to be read afterwards.
    zip.zip_source_keep(buffer.get());
    zip_t *archive = zip.zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error);
    if (!archive) {
        zip.zip_source_free(buffer.get());
        Result failed = failure(zipPath, &error);
        zip.zip_error_fini(&error);
        return failed;
    }
    for (const Entry &entry : entries) {
        // The entries' bytes stay alive until the archive is closed below.
        zip_source_t *data =
            zip.zip_source_buffer(archive, entry.bytes.constData(), zip_uint64_t(entry.bytes.size()), 0);
        if (!data || zip.zip_file_add(archive, entry.name.toUtf8().constData(), data, ZIP_FL_ENC_UTF_8) < 0) {
            zip.zip_source_free(data);
            Result failed = failure(zipPath, zip.zip_get_error(archive));
            zip.zip_discard(archive);
            return failed;
        }
    }
    if (zip.zip_close(archive) != 0) {
        Result failed = failure(zipPath, zip.zip_get_error(archive));
        zip.zip_discard(archive);
        return failed;
    }
    return contentsOf(zipPath, buffer.get());
}

} // namespace zip_archive
