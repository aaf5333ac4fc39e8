/*
 * Reads a whole zip into memory as pairs of name and content, all or nothing: a failure at one
 * entry drops those already read, so an empty list means either an unreadable archive or one
 * without entries.
 */
#include "tests/support/ZipEntries.h"

#include <QFile>

#include <zip.h>

namespace zip_entries {

QList<Entry> read(const QString &path)
{
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive)
        return {};
    QList<Entry> entries;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_file_t *file = zip_fopen_index(archive, zip_uint64_t(i), 0);
        if (!file || zip_stat_index(archive, zip_uint64_t(i), 0, &stat) != 0) {
            zip_fclose(file);
            zip_discard(archive);
            return {};
        }
        QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
        const zip_int64_t read = zip_fread(file, bytes.data(), stat.size);
        zip_fclose(file);
        // An error gives -1 and a truncated entry fewer bytes than stat.size; both void the whole
        // result.
        if (read != zip_int64_t(stat.size)) {
            zip_discard(archive);
            return {};
        }
        entries.append({QString::fromUtf8(stat.name), bytes});
    }
    zip_discard(archive);
    return entries;
}

} // namespace zip_entries
