#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <cstring>
#include <functional>

namespace page {

// Text already in Windows-1252, as an exercise file holds it: it goes to the
// page byte for byte. The converter writes long texts so, never decoding
// them. Searched and cut as a QStringView would be, for code that takes
// either; every character a page looks for in a text is ASCII, one byte.
struct Cp1252Bytes
{
    QByteArrayView bytes;

    qsizetype size() const { return bytes.size(); }
    // The byte's character as far as a page looks at it: exact for ASCII,
    // which is all a page looks for.
    QChar operator[](qsizetype n) const { return QChar(char16_t(uchar(bytes[n]))); }
    bool isEmpty() const { return bytes.isEmpty(); }
    qsizetype indexOf(char16_t c, qsizetype from = 0) const
    {
        Q_ASSERT(c < 0x80);
        return bytes.indexOf(char(c), from);
    }
    Cp1252Bytes sliced(qsizetype from) const { return {bytes.sliced(from)}; }
    Cp1252Bytes sliced(qsizetype from, qsizetype size) const { return {bytes.sliced(from, size)}; }
    Cp1252Bytes first(qsizetype size) const { return {bytes.first(size)}; }
};

// The classic pages are Windows-1252 and declare no character set; the
// adaptive pages declare UTF-8.
enum class Encoding { Windows1252, Utf8 };

// Where a page goes while it is written: its text is encoded as it comes
// and handed on in parts of bounded size, so no page is ever held whole,
// neither as text nor as bytes. A long run of Windows-1252 bytes goes to a
// Windows-1252 page as it is, in a part of its own.
class PageSink
{
public:
    // Takes each part in order; false when it could not, which ends the page.
    using Output = std::function<bool(QByteArrayView bytes)>;

    explicit PageSink(Output output, Encoding encoding = Encoding::Windows1252);
    PageSink(const PageSink &) = delete;
    PageSink &operator=(const PageSink &) = delete;

    PageSink &operator<<(QStringView text);
    PageSink &operator<<(const QString &text) { return *this << QStringView(text); }
    // The fixed texts given this way are plain ASCII: their bytes as they
    // are. A letter with an accent must come as text (QStringLiteral).
    PageSink &operator<<(QLatin1StringView text)
    {
        // A page of 100 000 buttons writes a million short pieces: each
        // is copied here while the part has room for it.
        if (!fitsInPart(text.size()))
            return appendAscii(text);
        Q_ASSERT(std::all_of(text.begin(), text.end(), [](char c) { return uchar(c) < 0x80; }));
        std::memcpy(data_ + used_, text.data(), size_t(text.size()));
        used_ += text.size();
        return *this;
    }
    PageSink &operator<<(Cp1252Bytes text)
    {
        if (encoding_ != Encoding::Windows1252 || !fitsInPart(text.size()))
            return appendCp1252(text);
        if (!text.isEmpty()) // an empty view may hold no address at all
            std::memcpy(data_ + used_, text.bytes.data(), size_t(text.size()));
        used_ += text.size();
        return *this;
    }
    PageSink &operator<<(const char *ascii) { return *this << QLatin1StringView(ascii); }
    PageSink &operator<<(QChar c) { return *this << QStringView(&c, 1); }
    PageSink &operator<<(int number);

    // Every page part is followed by CR LF, which nothing in the part adds.
    void endPart() { *this << "\r\n"; }

    // Hands on what is still held; false when the output refused a part.
    bool finish();

    // From now on the bytes written are summed up (FNV-1a, 32 bits), for
    // a page that names its own content; digest() is the sum so far.
    void startDigest();
    quint32 digest() const;

private:
    // Large enough that a write costs little beside its bytes, small enough
    // that a page of any size needs no more memory than this.
    static constexpr qsizetype kPartSize = 256 * 1024;

    bool fitsInPart(qsizetype size) const { return size < kPartSize - used_; }
    char *room(qsizetype size);
    PageSink &appendAscii(QLatin1StringView text);
    PageSink &appendCp1252(Cp1252Bytes text);
    void handOn();

    void encodeUtf8(QStringView text);

    Output output_;
    Encoding encoding_;
    QByteArray buffer_;
    char *data_; // buffer_'s own, never shared
    qsizetype used_ = 0;
    bool ok_ = true;
    bool digesting_ = false;
    qsizetype digestFrom_ = 0; // in the part held
    quint32 digest_ = 0;
};

// FNV-1a over bytes, from sum (2166136261 to start).
quint32 fnv1a(quint32 sum, QByteArrayView bytes);

} // namespace page
