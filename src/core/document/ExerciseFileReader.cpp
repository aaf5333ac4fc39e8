#include "core/document/ExerciseFileReader.h"

#include "core/fileio/FileIo.h"
#include "core/fileio/SystemFile.h"
#include "core/text/Cp1252.h"

#include <cstring>

namespace {

// Cuts bytes arriving in pieces into lines; a line or a CR LF may straddle
// two pieces.
class LineSplitter
{
public:
    LineSplitter(qsizetype maxLines, qsizetype textFrom) : maxLines_(maxLines), textFrom_(textFrom) {}

    // False once no more lines are wanted or they would take too much memory.
    bool feed(QByteArrayView piece)
    {
        if (afterCr_ && !piece.isEmpty() && piece.front() == '\n')
            piece = piece.sliced(1);
        afterCr_ = false;
        while (!piece.isEmpty()) {
            if (inText())
                return appendText(piece);
            const void *cr = std::memchr(piece.data(), '\r', size_t(piece.size()));
            if (!cr) {
                partial_.append(piece.data(), piece.size());
                return fits(partial_.size());
            }
            const qsizetype end = static_cast<const char *>(cr) - piece.data();
            if (!endLine(piece.first(end)))
                return false;
            piece = pastLineEnd(piece, end);
        }
        return true;
    }

    void finish()
    {
        if (!partial_.isEmpty() && !full())
            endLine({});
        if (text_.isEmpty())
            return;
        // The terminator of the last line ends the text; it is no break.
        if (text_.endsWith(QLatin1String("\r\n")))
            text_.chop(2);
        lines_.append(std::move(text_));
    }

    bool tooLarge() const { return tooLarge_; }
    QStringList takeLines() { return std::move(lines_); }

private:
    bool inText() const { return textFrom_ != ExerciseFileReader::kNoText && lines_.size() >= textFrom_; }

    bool full() const { return maxLines_ != ExerciseFileReader::kAllLines && lines_.size() >= maxLines_; }

    // What a line of that many characters holds in memory, as a QString.
    bool fits(qsizetype characters)
    {
        if (held_ + qint64(sizeof(QString)) + 2 * characters <= fileio::kMaxHeldBytes)
            return true;
        tooLarge_ = true;
        return false;
    }

    bool endLine(QByteArrayView rest)
    {
        const qsizetype characters = partial_.size() + rest.size();
        if (!fits(characters))
            return false;
        held_ += qint64(sizeof(QString)) + 2 * characters;
        if (partial_.isEmpty()) {
            lines_.append(cp1252::decode(rest));
        } else {
            partial_.append(rest.data(), rest.size());
            lines_.append(cp1252::decode(partial_));
            partial_.clear();
        }
        return !full();
    }

    // What follows the CR at cr, less the LF of a CR LF; a CR ending the
    // piece leaves that LF to the next one.
    QByteArrayView pastLineEnd(QByteArrayView piece, qsizetype cr)
    {
        piece = piece.sliced(cr + 1);
        if (piece.isEmpty())
            afterCr_ = true;
        else if (piece.front() == '\n')
            piece = piece.sliced(1);
        return piece;
    }

    // Every line end becomes CR LF, the lone CR too, as between the lines.
    bool appendText(QByteArrayView piece)
    {
        while (!piece.isEmpty()) {
            const void *cr = std::memchr(piece.data(), '\r', size_t(piece.size()));
            const qsizetype end = cr ? static_cast<const char *>(cr) - piece.data() : piece.size();
            if (!fits(text_.size() + end + 2))
                return false;
            text_ += cp1252::decode(piece.first(end));
            if (!cr)
                break;
            text_ += QLatin1String("\r\n");
            piece = pastLineEnd(piece, end);
        }
        return true;
    }

    qsizetype maxLines_;
    qsizetype textFrom_;
    QString text_; // the lines from textFrom_ on
    QStringList lines_;
    QByteArray partial_; // the start of a line a later piece ends
    bool afterCr_ = false; // the last piece ended with CR: skip a first LF
    qint64 held_ = 0;
    bool tooLarge_ = false;
};

} // namespace

QStringList ExerciseFileReader::linesOf(QByteArrayView bytes, qsizetype maxLines)
{
    QStringList lines;
    const qsizetype size = bytes.size();
    qsizetype start = 0;
    while (start < size && (maxLines == kAllLines || lines.size() < maxLines)) {
        const char *begin = bytes.data() + start;
        const void *cr = std::memchr(begin, '\r', size_t(size - start));
        if (!cr) {
            lines.append(cp1252::decode(bytes.sliced(start)));
            break;
        }
        const qsizetype end = static_cast<const char *>(cr) - bytes.data();
        lines.append(cp1252::decode(bytes.sliced(start, end - start)));
        start = end + 1;
        if (start < size && bytes[start] == '\n')
            ++start;
    }
    return lines;
}

FileResult<QStringList> ExerciseFileReader::read(const QString &path, qsizetype maxLines, qsizetype textFrom)
{
    LineSplitter splitter(maxLines, textFrom);
    // Each byte read whole takes at least two in memory: the size alone
    // can refuse a file too large, before any time goes into reading it.
    const qint64 maxSize = maxLines == kAllLines ? fileio::kMaxHeldBytes / 2 : -1;
    const FileResult<> reading = fileio::readInPieces(
        path, [&splitter](QByteArrayView piece) { return splitter.feed(piece); }, maxSize);
    if (!reading.ok())
        return FileResult<QStringList>::failure(reading);
    if (splitter.tooLarge())
        return FileResult<QStringList>::failure(FileError::TooLarge,
                                                fileio::tooLargeFailure(path, fileio::sys::infoOf(path).size));
    splitter.finish();
    return splitter.takeLines();
}
