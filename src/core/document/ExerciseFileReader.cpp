#include "core/document/ExerciseFileReader.h"

#include "core/fileio/FileIo.h"
#include "core/fileio/SystemFile.h"
#include "core/text/Cp1252.h"

#include <algorithm>
#include <cstring>

namespace {

// What a line or text keeps of the file's bytes: the decoded text, or the
// Windows-1252 bytes themselves.
void appendRun(QString &text, QByteArrayView run)
{
    const qsizetype at = text.size();
    text.resize(at + run.size());
    cp1252::decodeInto(run, reinterpret_cast<char16_t *>(text.data()) + at);
}

void appendRun(QByteArray &bytes, QByteArrayView run)
{
    bytes.append(run);
}

template <typename Line>
Line lineOf(QByteArrayView bytes)
{
    Line line;
    appendRun(line, bytes);
    return line;
}

// Cuts bytes arriving in pieces into lines of type Line (QString or
// QByteArray); a line or a CR LF may straddle two pieces.
template <typename Line>
class LineSplitter
{
public:
    // expectedBytes: about what will be fed, so that a long text is
    // reserved once rather than grown.
    LineSplitter(qsizetype maxLines, qsizetype textFrom, qint64 expectedBytes)
        : maxLines_(maxLines), textFrom_(textFrom), expectedBytes_(expectedBytes)
    {}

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
        if (text_.isEmpty())
            return;
        // The terminator of the last line ends the text; it is no break.
        if (text_.endsWith(crLf()))
            text_.chop(2);
        lines_.append(std::move(text_));
    }

    bool tooLarge() const { return tooLarge_; }
    QList<Line> takeLines() { return std::move(lines_); }

private:
    static const Line &crLf()
    {
        static const Line crLf = lineOf<Line>("\r\n");
        return crLf;
    }
    // A character held takes one unit of the line.
    static constexpr qint64 kUnitBytes = sizeof(typename Line::value_type);

    bool inText() const { return textFrom_ != ExerciseFileReader::kNoText && lines_.size() >= textFrom_; }

    bool full() const { return maxLines_ != ExerciseFileReader::kAllLines && lines_.size() >= maxLines_; }

    // What a line of that many characters holds in memory.
    bool fits(qsizetype characters)
    {
        if (held_ + qint64(sizeof(Line)) + kUnitBytes * characters <= fileio::kMaxHeldBytes)
            return true;
        tooLarge_ = true;
        return false;
    }

    bool endLine(QByteArrayView rest)
    {
        const qsizetype characters = partial_.size() + rest.size();
        if (!fits(characters))
            return false;
        held_ += qint64(sizeof(Line)) + kUnitBytes * characters;
        if (partial_.isEmpty()) {
            lines_.append(lineOf<Line>(rest));
        } else {
            partial_.append(rest.data(), rest.size());
            lines_.append(lineOf<Line>(partial_));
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

    // The first CR of piece that is not followed there by LF: a lone CR,
    // or one that ends the piece; null when there is none.
    static const char *firstLoneCr(QByteArrayView piece)
    {
        const char *const end = piece.data() + piece.size();
        for (const char *from = piece.data();;) {
            const char *cr = static_cast<const char *>(std::memchr(from, '\r', size_t(end - from)));
            if (!cr || cr + 1 == end || cr[1] != '\n')
                return cr;
            from = cr + 2;
        }
    }

    // Every line end becomes CR LF, the lone CR too, as between the lines.
    // The text is filled in place: reserved once for the rest of the
    // input, it grows only for lone CRs. The lines before a lone CR go in
    // as one run, their CR LFs as they are.
    bool appendText(QByteArrayView piece)
    {
        if (!textStarted_) {
            textStarted_ = true;
            text_.reserve(qsizetype(
                std::clamp<qint64>(expectedBytes_ - fed_ + piece.size(), 0, fileio::kMaxHeldBytes / kUnitBytes)));
        }
        while (!piece.isEmpty()) {
            const char *cr = firstLoneCr(piece);
            const qsizetype end = cr ? cr - piece.data() : piece.size();
            if (!fits(text_.size() + end + 2))
                return false;
            appendRun(text_, piece.first(end));
            if (!cr)
                break;
            text_ += crLf();
            piece = pastLineEnd(piece, end);
        }
        return true;
    }

    qsizetype maxLines_;
    qsizetype textFrom_;
    qint64 expectedBytes_;
    qint64 fed_ = 0; // up to the end of the piece being split
    bool textStarted_ = false;
    Line text_; // the lines from textFrom_ on
    QList<Line> lines_;
    QByteArray partial_; // the start of a line a later piece ends
    bool afterCr_ = false; // the last piece ended with CR: skip a first LF
    qint64 held_ = 0;
    bool tooLarge_ = false;
};

template <typename Line>
QList<Line> splitInPieces(QByteArrayView bytes, qsizetype maxLines, qsizetype textFrom, qsizetype pieceSize)
{
    LineSplitter<Line> splitter(maxLines, textFrom, bytes.size());
    const qsizetype size = pieceSize == ExerciseFileReader::kOnePiece ? bytes.size() : pieceSize;
    while (!bytes.isEmpty() && splitter.feed(bytes.first(std::min(size, bytes.size()))))
        bytes = bytes.sliced(std::min(size, bytes.size()));
    splitter.finish();
    return splitter.takeLines();
}

template <typename Line>
FileResult<QList<Line>> readLines(const QString &path, qsizetype maxLines, qsizetype textFrom)
{
    LineSplitter<Line> splitter(maxLines, textFrom, fileio::sys::infoOf(path).size);
    // Each byte read whole takes at least a unit in memory: the size alone
    // can refuse a file too large, before any time goes into reading it.
    const qint64 maxSize = maxLines == ExerciseFileReader::kAllLines
                               ? fileio::kMaxHeldBytes / qint64(sizeof(typename Line::value_type))
                               : -1;
    const FileResult<> reading = fileio::readInPieces(
        path, [&splitter](QByteArrayView piece) { return splitter.feed(piece); }, maxSize);
    if (!reading.ok())
        return FileResult<QList<Line>>::failure(reading);
    if (splitter.tooLarge())
        return FileResult<QList<Line>>::failure(FileError::TooLarge,
                                                fileio::tooLargeFailure(path, fileio::sys::infoOf(path).size));
    splitter.finish();
    return splitter.takeLines();
}

} // namespace

QStringList ExerciseFileReader::linesOf(QByteArrayView bytes, qsizetype maxLines, qsizetype textFrom,
                                        qsizetype pieceSize)
{
    return splitInPieces<QString>(bytes, maxLines, textFrom, pieceSize);
}

QByteArrayList ExerciseFileReader::cp1252LinesOf(QByteArrayView bytes, qsizetype maxLines, qsizetype textFrom,
                                                 qsizetype pieceSize)
{
    return splitInPieces<QByteArray>(bytes, maxLines, textFrom, pieceSize);
}

FileResult<QStringList> ExerciseFileReader::read(const QString &path, qsizetype maxLines, qsizetype textFrom)
{
    return readLines<QString>(path, maxLines, textFrom);
}

FileResult<QByteArrayList> ExerciseFileReader::readCp1252(const QString &path, qsizetype maxLines, qsizetype textFrom)
{
    return readLines<QByteArray>(path, maxLines, textFrom);
}
