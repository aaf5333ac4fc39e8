#include "core/document/ExerciseFileReader.h"

#include "core/fileio/FileIo.h"
#include "core/fileio/SystemFile.h"
#include "core/text/Cp1252.h"

#include <algorithm>
#include <cstring>

namespace {

// Cuts bytes arriving in pieces into lines; a line or a CR LF may straddle
// two pieces.
class LineSplitter
{
public:
    // expectedBytes: about what will be fed, so that a long text is
    // reserved once rather than grown. The text is decoded, or kept as its
    // Windows-1252 bytes (textBytes()).
    LineSplitter(qsizetype maxLines, qsizetype textFrom, qint64 expectedBytes, bool textAsBytes = false)
        : maxLines_(maxLines), textFrom_(textFrom), expectedBytes_(expectedBytes), textAsBytes_(textAsBytes)
    {
    }

    // False once no more lines are wanted or they would take too much memory.
    bool feed(QByteArrayView piece)
    {
        fed_ += piece.size();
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
        // The terminator of the last line ends the text; it is no break.
        if (textBytes_.endsWith("\r\n"))
            textBytes_.chop(2);
        if (text_.isEmpty())
            return;
        if (text_.endsWith(QLatin1String("\r\n")))
            text_.chop(2);
        lines_.append(std::move(text_));
    }

    bool tooLarge() const { return tooLarge_; }
    QStringList takeLines() { return std::move(lines_); }
    QByteArray takeTextBytes() { return std::move(textBytes_); }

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
    // The text is decoded in place: reserved once for the rest of the
    // input, it grows only for lone CRs.
    bool appendText(QByteArrayView piece)
    {
        if (!textStarted_) {
            textStarted_ = true;
            const auto rest = qsizetype(std::clamp<qint64>(expectedBytes_ - fed_ + piece.size(), 0, fileio::kMaxHeldBytes / 2));
            textAsBytes_ ? textBytes_.reserve(rest) : text_.reserve(rest);
        }
        while (!piece.isEmpty()) {
            const void *cr = std::memchr(piece.data(), '\r', size_t(piece.size()));
            const qsizetype end = cr ? static_cast<const char *>(cr) - piece.data() : piece.size();
            if (!appendRun(piece.first(end), cr != nullptr))
                return false;
            if (!cr)
                break;
            piece = pastLineEnd(piece, end);
        }
        return true;
    }

    // A run of the text, then CR LF when a line ends there.
    bool appendRun(QByteArrayView run, bool lineEnd)
    {
        const qsizetype added = run.size() + (lineEnd ? 2 : 0);
        if (textAsBytes_) {
            // Held at one byte a character, half what the same text takes.
            if (!fits((textBytes_.size() + added + 1) / 2))
                return false;
            textBytes_.append(run);
            if (lineEnd)
                textBytes_.append("\r\n", 2);
            return true;
        }
        if (!fits(text_.size() + added))
            return false;
        const qsizetype at = text_.size();
        text_.resize(at + run.size());
        cp1252::decodeInto(run, reinterpret_cast<char16_t *>(text_.data()) + at);
        if (lineEnd)
            text_ += QLatin1String("\r\n");
        return true;
    }

    qsizetype maxLines_;
    qsizetype textFrom_;
    qint64 expectedBytes_;
    qint64 fed_ = 0; // up to the end of the piece being split
    bool textAsBytes_;
    bool textStarted_ = false;
    QByteArray textBytes_; // the text, when kept as bytes
    QString text_; // the lines from textFrom_ on
    QStringList lines_;
    QByteArray partial_; // the start of a line a later piece ends
    bool afterCr_ = false; // the last piece ended with CR: skip a first LF
    qint64 held_ = 0;
    bool tooLarge_ = false;
};

} // namespace

QStringList ExerciseFileReader::linesOf(QByteArrayView bytes, qsizetype maxLines, qsizetype textFrom,
                                        qsizetype pieceSize)
{
    LineSplitter splitter(maxLines, textFrom, bytes.size());
    const qsizetype size = pieceSize == kOnePiece ? bytes.size() : pieceSize;
    while (!bytes.isEmpty() && splitter.feed(bytes.first(std::min(size, bytes.size()))))
        bytes = bytes.sliced(std::min(size, bytes.size()));
    splitter.finish();
    return splitter.takeLines();
}

ExerciseFileReader::LinesAndText ExerciseFileReader::linesAndCp1252TextOf(QByteArrayView bytes, qsizetype textFrom,
                                                                          qsizetype pieceSize)
{
    LineSplitter splitter(kAllLines, textFrom, bytes.size(), true);
    const qsizetype size = pieceSize == kOnePiece ? bytes.size() : pieceSize;
    while (!bytes.isEmpty() && splitter.feed(bytes.first(std::min(size, bytes.size()))))
        bytes = bytes.sliced(std::min(size, bytes.size()));
    splitter.finish();
    return {splitter.takeLines(), splitter.takeTextBytes()};
}

FileResult<ExerciseFileReader::LinesAndText> ExerciseFileReader::readWithCp1252Text(const QString &path,
                                                                                   qsizetype textFrom)
{
    LineSplitter splitter(kAllLines, textFrom, fileio::sys::infoOf(path).size, true);
    const FileResult<> reading = fileio::readInPieces(
        path, [&splitter](QByteArrayView piece) { return splitter.feed(piece); }, fileio::kMaxHeldBytes);
    if (!reading.ok())
        return FileResult<LinesAndText>::failure(reading);
    if (splitter.tooLarge())
        return FileResult<LinesAndText>::failure(fileio::tooLargeFailure(path, fileio::sys::infoOf(path).size));
    splitter.finish();
    return LinesAndText{splitter.takeLines(), splitter.takeTextBytes()};
}

FileResult<QStringList> ExerciseFileReader::read(const QString &path, qsizetype maxLines, qsizetype textFrom)
{
    LineSplitter splitter(maxLines, textFrom, fileio::sys::infoOf(path).size);
    // Each byte read whole takes at least two in memory: the size alone
    // can refuse a file too large, before any time goes into reading it.
    const qint64 maxSize = maxLines == kAllLines ? fileio::kMaxHeldBytes / 2 : -1;
    const FileResult<> reading = fileio::readInPieces(
        path, [&splitter](QByteArrayView piece) { return splitter.feed(piece); }, maxSize);
    if (!reading.ok())
        return FileResult<QStringList>::failure(reading);
    if (splitter.tooLarge())
        return FileResult<QStringList>::failure(fileio::tooLargeFailure(path, fileio::sys::infoOf(path).size));
    splitter.finish();
    return splitter.takeLines();
}
