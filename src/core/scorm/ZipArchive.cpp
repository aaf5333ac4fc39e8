#include "core/scorm/ZipArchive.h"

#include "core/fileio/FileErrors.h"

#include <zip.h>

#include <memory>

namespace zip_archive {
namespace {

struct SourceRelease
{
    void operator()(zip_source_t *source) const { zip_source_free(source); }
};
using Source = std::unique_ptr<zip_source_t, SourceRelease>;

using Result = FileResult<QByteArray>;

Result failure(const QString &zipPath, zip_error_t *error)
{
    return Result::failure(FileError::Other,
                           QStringLiteral("Le fichier %1 n'a pas pu être enregistré : %2.")
                               .arg(fileio::nativePath(zipPath), QString::fromLocal8Bit(zip_error_strerror(error))));
}

// What the archive's closing wrote into the buffer source.
Result contentsOf(const QString &zipPath, zip_source_t *buffer)
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(buffer, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return failure(zipPath, zip_source_error(buffer));
    if (zip_source_open(buffer) != 0)
        return failure(zipPath, zip_source_error(buffer));
    QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
    const zip_int64_t read = zip_source_read(buffer, bytes.data(), stat.size);
    zip_source_close(buffer);
    if (read != zip_int64_t(stat.size))
        return failure(zipPath, zip_source_error(buffer));
    return bytes;
}

} // namespace

Result build(const QString &zipPath, const QList<Entry> &entries)
{
    zip_error_t error;
    zip_error_init(&error);
    Source buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!buffer) {
        Result failed = failure(zipPath, &error);
        zip_error_fini(&error);
        return failed;
    }
    // The archive frees its source when it closes; the buffer must outlive
    // it to be read afterwards.
    zip_source_keep(buffer.get());
    zip_t *archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_source_free(buffer.get());
        Result failed = failure(zipPath, &error);
        zip_error_fini(&error);
        return failed;
    }
    for (const Entry &entry : entries) {
        // The entries' bytes stay alive until the archive is closed below.
        zip_source_t *data = zip_source_buffer(archive, entry.bytes.constData(), zip_uint64_t(entry.bytes.size()), 0);
        if (!data || zip_file_add(archive, entry.name.toUtf8().constData(), data, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(data);
            Result failed = failure(zipPath, zip_get_error(archive));
            zip_discard(archive);
            return failed;
        }
    }
    if (zip_close(archive) != 0) {
        Result failed = failure(zipPath, zip_get_error(archive));
        zip_discard(archive);
        return failed;
    }
    return contentsOf(zipPath, buffer.get());
}

} // namespace zip_archive
