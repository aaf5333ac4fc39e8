#include "core/page/PageSink.h"

#include "core/text/Cp1252.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>

namespace page {

PageSink::PageSink(Output output, Encoding encoding)
    : output_(std::move(output)), encoding_(encoding), buffer_(kPartSize, Qt::Uninitialized), data_(buffer_.data())
{}

quint32 fnv1a(quint32 sum, QByteArrayView bytes)
{
    for (const char byte : bytes) {
        sum ^= uchar(byte);
        sum *= 16777619u;
    }
    return sum;
}

void PageSink::startDigest()
{
    digesting_ = true;
    digestFrom_ = used_;
    digest_ = 2166136261u;
}

quint32 PageSink::digest() const
{
    return fnv1a(digest_, QByteArrayView(data_ + digestFrom_, used_ - digestFrom_));
}

void PageSink::handOn()
{
    if (digesting_) {
        digest_ = digest();
        digestFrom_ = 0;
    }
    if (ok_ && used_ > 0)
        ok_ = output_(QByteArrayView(buffer_.constData(), used_));
    used_ = 0;
}

// Room for size bytes (at most a part), handing on the part first if full.
char *PageSink::room(qsizetype size)
{
    if (used_ + size > kPartSize)
        handOn();
    char *at = data_ + used_;
    used_ += size;
    return at;
}

PageSink &PageSink::operator<<(QStringView text)
{
    if (encoding_ == Encoding::Utf8) {
        encodeUtf8(text);
        return *this;
    }
    while (!text.isEmpty()) {
        const qsizetype size = std::min(text.size(), kPartSize);
        cp1252::encodeInto(text.first(size), room(size));
        text = text.sliced(size);
    }
    return *this;
}

// A UTF-16 unit takes at most three bytes; a piece never ends between the
// two halves of a surrogate pair, which encode together.
void PageSink::encodeUtf8(QStringView text)
{
    constexpr qsizetype kUnitsPerPiece = kPartSize / 3;
    while (!text.isEmpty()) {
        qsizetype size = std::min(text.size(), kUnitsPerPiece);
        if (size < text.size() && text[size - 1].isHighSurrogate())
            --size;
        const QByteArray bytes = text.first(size).toUtf8();
        std::memcpy(room(bytes.size()), bytes.constData(), size_t(bytes.size()));
        text = text.sliced(size);
    }
}

PageSink &PageSink::appendAscii(QLatin1StringView text)
{
    Q_ASSERT(std::all_of(text.begin(), text.end(), [](char c) { return uchar(c) < 0x80; }));
    while (!text.isEmpty()) {
        const qsizetype size = std::min(text.size(), kPartSize);
        std::memcpy(room(size), text.data(), size_t(size));
        text = text.sliced(size);
    }
    return *this;
}

PageSink &PageSink::appendCp1252(Cp1252Bytes text)
{
    if (encoding_ == Encoding::Utf8)
        return *this << cp1252::decode(text.bytes);
    // A long run goes out as it is, not copied into parts: its bytes are
    // the page's already.
    if (text.size() >= kPartSize) {
        handOn();
        if (digesting_)
            digest_ = fnv1a(digest_, text.bytes);
        if (ok_)
            ok_ = output_(text.bytes);
        return *this;
    }
    if (!text.isEmpty()) // an empty view may hold no address at all
        std::memcpy(room(text.size()), text.bytes.data(), size_t(text.size()));
    return *this;
}

PageSink &PageSink::operator<<(int number)
{
    // Written in place: a page of 100 000 buttons numbers each.
    char digits[16];
    const std::to_chars_result written = std::to_chars(std::begin(digits), std::end(digits), number);
    return *this << QLatin1StringView(digits, written.ptr);
}

bool PageSink::finish()
{
    handOn();
    return ok_;
}

} // namespace page
