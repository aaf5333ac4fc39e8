/*
 * Runs a page's writer over a sink and sends the encoded bytes to memory, a device or a file. Each
 * of these ends in the write that takes an output.
 */
#include "core/page/PageText.h"

#include <QIODevice>

namespace page {

QString withLineEnds(const QStringList &lines)
{
    qsizetype size = 0;
    for (const QString &line : lines)
        size += line.size() + 2;
    QString text;
    text.reserve(size);
    for (const QString &line : lines) {
        text += line;
        text += kCrLf;
    }
    return text;
}

QByteArray toBytes(const PageText &page)
{
    QByteArray bytes;
    write(page, [&bytes](QByteArrayView part) {
        bytes += part;
        return true;
    });
    return bytes;
}

bool write(const PageText &page, const PageSink::Output &output)
{
    PageSink sink(output, page.encoding());
    page.writeTo(sink);
    // Without finish, the bytes the sink still holds would never reach output.
    return sink.finish();
}

bool write(const PageText &page, QIODevice &device)
{
    // A device that takes fewer bytes than offered counts as failed.
    return write(page,
                 [&device](QByteArrayView part) { return device.write(part.data(), part.size()) == part.size(); });
}

FileResult<> writeFile(const QString &path, const PageText &page, fileio::Existing existing)
{
    return fileio::writeFileAtomically(
        path, [&page](QIODevice &file) { return write(page, file); }, existing);
}

} // namespace page
