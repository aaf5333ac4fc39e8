#include "core/text/Cp1252.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace cp1252 {
namespace {

// Code points of bytes 0x80 to 0x9F; the rest of the code page is Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr bool isHighControlByte(unsigned byte)
{
    return byte - 0x80u < 0x20u;
}

// A code point that is its own byte.
constexpr bool isLatin1Byte(char16_t unit)
{
    return unit <= 0xFF && !isHighControlByte(unit);
}

// The byte for a code point, or -1 when the code page has none.
constexpr int byteFor(char16_t unit)
{
    if (isLatin1Byte(unit))
        return unit;
    for (int i = 0; i < int(kHighControls.size()); ++i) {
        if (kHighControls[i] == unit)
            return 0x80 + i;
    }
    return -1;
}

constexpr std::array<char16_t, 256> kCodePoints = [] {
    std::array<char16_t, 256> table{};
    for (unsigned byte = 0; byte < table.size(); ++byte)
        table[byte] = isHighControlByte(byte) ? kHighControls[byte - 0x80] : char16_t(byte);
    return table;
}();

// The byte of every code point up to the highest the code page holds
// (U+2122), '?' for those it lacks: no search for a curly apostrophe.
constexpr std::array<char, 0x2123> kBytes = [] {
    std::array<char, 0x2123> table{};
    for (unsigned unit = 0; unit < table.size(); ++unit)
        table[unit] = isLatin1Byte(char16_t(unit)) ? static_cast<char>(unit) : '?';
    for (unsigned i = 0; i < kHighControls.size(); ++i)
        table[kHighControls[i]] = static_cast<char>(0x80 + i);
    return table;
}();

// Texts go through in blocks. A block of Latin-1 letters only, most of any
// French text, is copied by a loop the compiler turns into vector
// instructions. The characters where the code page differs (a curly
// apostrophe, œ, €: in most blocks of a French text) are then set right.
constexpr qsizetype kBlock = 64;

// Each byte as its own code point, a whole block: a loop of a fixed
// length, which the compiler turns into vector instructions whole.
void widenBlock(const unsigned char *in, char16_t *out)
{
    for (qsizetype i = 0; i < kBlock; ++i)
        out[i] = in[i];
}

// The high control bytes of eight bytes, eight at a time: bit 7 of each
// byte that is one (0x80 to 0x9F: its three top bits 100), the others 0.
std::uint64_t highControlBytes(const unsigned char *in)
{
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
    std::uint64_t eight;
    std::memcpy(&eight, in, sizeof eight);
    // Zero in the bytes sought, and an exact test for zero bytes.
    const std::uint64_t t = (eight & 0xE0E0E0E0E0E0E0E0ull) ^ 0x8080808080808080ull;
    return ~(((t & kLow7) + kLow7) | t | kLow7);
}

// Sets right the high control bytes of a block widened as they were.
void fixHighControls(const unsigned char *in, char16_t *out)
{
    for (qsizetype i = 0; i < kBlock; i += 8) {
        for (std::uint64_t found = highControlBytes(in + i); found != 0; found &= found - 1) {
            // The byte's place in memory order, whatever the machine's.
            const int bit =
                std::endian::native == std::endian::little ? std::countr_zero(found) : 63 - std::countl_zero(found);
            const qsizetype at = i + bit / 8;
            out[at] = kCodePoints[in[at]];
        }
    }
}

// Each code point cut to a byte; true when one of them is not its own byte.
bool narrowBlock(const char16_t *in, char *out, qsizetype size)
{
    unsigned other = 0;
    for (qsizetype i = 0; i < size; ++i) {
        out[i] = static_cast<char>(in[i]);
        other |= unsigned(!isLatin1Byte(in[i]));
    }
    return other != 0;
}

// Sets right the code points a block cut to bytes got wrong.
void fixNarrowed(const char16_t *in, char *out, qsizetype size)
{
    for (qsizetype i = 0; i < size; ++i) {
        if (!isLatin1Byte(in[i]))
            out[i] = in[i] < kBytes.size() ? kBytes[in[i]] : '?';
    }
}

} // namespace

QString decode(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    decodeInto(bytes, reinterpret_cast<char16_t *>(text.data()));
    return text;
}

void decodeInto(QByteArrayView bytes, char16_t *out)
{
    const auto *in = reinterpret_cast<const unsigned char *>(bytes.data());
    qsizetype start = 0;
    // Every block is looked through for those characters: eight bytes at a
    // time, that costs less than a test to spare it.
    for (; start + kBlock <= bytes.size(); start += kBlock) {
        widenBlock(in + start, out + start);
        fixHighControls(in + start, out + start);
    }
    for (; start < bytes.size(); ++start)
        out[start] = kCodePoints[in[start]];
}

QStringList decode(const QByteArrayList &lines)
{
    QStringList texts;
    texts.reserve(lines.size());
    for (const QByteArray &line : lines)
        texts.append(decode(line));
    return texts;
}

QByteArray encode(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    encodeInto(text, bytes.data());
    return bytes;
}

void encodeInto(QStringView text, char *out)
{
    const char16_t *in = text.utf16();
    for (qsizetype start = 0; start < text.size(); start += kBlock) {
        const qsizetype size = std::min(kBlock, text.size() - start);
        if (narrowBlock(in + start, out + start, size))
            fixNarrowed(in + start, out + start, size);
    }
}

bool isRepresentable(QChar c)
{
    return byteFor(c.unicode()) >= 0;
}

QChar firstUnrepresentable(QStringView text)
{
    for (const QChar c : text) {
        if (!isRepresentable(c))
            return c;
    }
    return {};
}

} // namespace cp1252
