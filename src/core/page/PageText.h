#pragma once

#include "core/fileio/FileIo.h"
#include "core/fileio/FileResult.h"
#include "core/page/PageSink.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

// A generated student page, ready to be written: what it needs of the
// exercise is held with it (shared, not copied), and its text is produced
// part by part into a sink only when it is written.
class PageText
{
public:
    using Writer = std::function<void(page::PageSink &sink)>;

    explicit PageText(Writer writer, page::Encoding encoding = page::Encoding::Windows1252)
        : writer_(std::move(writer)), encoding_(encoding)
    {}
    // No page at all, where a conversion failed: writes nothing.
    PageText() : writer_([](page::PageSink &) {}) {}

    // The page that write gives for this exercise, which it keeps.
    template <typename Exercise>
    static PageText of(Exercise exercise, void (*write)(page::PageSink &, const Exercise &),
                       page::Encoding encoding = page::Encoding::Windows1252)
    {
        return PageText([exercise = std::move(exercise), write](page::PageSink &sink) { write(sink, exercise); },
                        encoding);
    }

    void writeTo(page::PageSink &sink) const { writer_(sink); }
    // The encoding its sink must write, which the page declares (or not).
    page::Encoding encoding() const { return encoding_; }

private:
    Writer writer_;
    page::Encoding encoding_ = page::Encoding::Windows1252;
};

namespace page {

inline const QString kCrLf = QStringLiteral("\r\n");

// Lines as a template holds them: every line followed by CR LF.
QString withLineEnds(const QStringList &lines);

// The whole page as bytes, for the callers that need it in memory.
QByteArray toBytes(const PageText &page);

// The page straight into output, in bounded parts; false when a part
// could not be written.
bool write(const PageText &page, const PageSink::Output &output);

// The page into device, in bounded parts; false when a part could not be
// written.
bool write(const PageText &page, QIODevice &device);

// The page into the file at path, published atomically, its bytes going
// straight into the temporary file as they are produced.
FileResult<> writeFile(const QString &path, const PageText &page,
                       fileio::Existing existing = fileio::Existing::Replace);

} // namespace page
