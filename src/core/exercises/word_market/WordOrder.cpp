#include "core/exercises/word_market/WordOrder.h"

#include "core/fileio/FileIo.h"
#include "core/text/Cp1252.h"

#include <QVarLengthArray>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <numeric>
#include <vector>

namespace word_order {
namespace {

// Blanks, punctuation and symbols in their order, all before the digits;
// the line breaks and the tab first.
constexpr char16_t kSymbols[] =
    u"\t\n\v\f\r\u0085 "
    u"_-\u2013\u2014,;:!\u00A1?\u00BF.\u00B7'\u2018\u2019\u201A\u2039\u203A\"\u201C\u201D\u201E\u00AB\u00BB()[]{}"
    u"\u00A7\u00B6@*/\\&#%\u2030\u2020\u2021\u2022`\u00B4\u02DC^\u00AF\u00A8\u00B8\u02C6\u00B0\u00A9\u00AE+\u00B1"
    u"\u00F7\u00D7<=>\u00AC|\u00A6~\u2044\u00A4\u00A2$\u00A3\u00A5\u20AC";
constexpr int kSymbolCount = int(std::size(kSymbols)) - 1;

// Primary weights: symbols from 1, then the digits, then the letters a to
// z with ƒ after f, then þ and µ, then anything else by its code point.
constexpr char16_t kDigitsStart = 1 + kSymbolCount;
constexpr char16_t kLettersStart = kDigitsStart + 10;
constexpr char16_t letterWeight(char16_t lower)
{
    // Room after f for ƒ.
    return char16_t(kLettersStart + 2 * (lower - u'a'));
}
constexpr char16_t kHookedF = letterWeight(u'f') + 1;
constexpr char16_t kThorn = letterWeight(u'z') + 2;
constexpr char16_t kMicro = kThorn + 1;
constexpr char16_t kOthersStart = kMicro + 1;

enum Accent : char16_t {
    None,
    Acute,
    Grave,
    Circumflex,
    Ring,
    Diaeresis,
    Tilde,
    Stroke,
    Cedilla,
    Caron,
    Ligature,
    MiddleDot
};
enum Variant : char16_t { Lower, Upper, VariantLower, VariantUpper };

struct Element
{
    char16_t primary, accent, variant;
};
using Elements = QVarLengthArray<Element, 3>;

Accent accentOf(char16_t mark)
{
    switch (mark) {
    case 0x0301: return Acute;
    case 0x0300: return Grave;
    case 0x0302: return Circumflex;
    case 0x030A: return Ring;
    case 0x0308: return Diaeresis;
    case 0x0303: return Tilde;
    case 0x0327: return Cedilla;
    case 0x030C: return Caron;
    default: return None;
    }
}

bool ignorable(char16_t c)
{
    const bool control = c < 0x20 || (c >= 0x7F && c < 0xA0);
    return (control && !(c >= u'\t' && c <= u'\r') && c != 0x85) || c == 0x00AD;
}

Elements letters(QStringView base, Variant variant)
{
    Elements elements;
    for (const QChar c : base)
        elements.append({letterWeight(char16_t(c.toLower().unicode())), None, variant});
    return elements;
}

Elements ligature(char16_t first, char16_t second, Variant variant)
{
    return {{letterWeight(first), Ligature, variant}, {letterWeight(second), None, variant}};
}

// What one character weighs on each level; none for an ignorable one.
Elements elementsOf(char16_t c)
{
    if (ignorable(c))
        return {};
    if (c == 0x00A0) // a no-break space is a space
        c = u' ';
    if (const char16_t *at = std::char_traits<char16_t>::find(kSymbols, kSymbolCount, c))
        return {{char16_t(1 + (at - kSymbols)), None, Lower}};
    if (c >= u'0' && c <= u'9')
        return {{char16_t(kDigitsStart + (c - u'0')), None, Lower}};
    const QChar ch(c);
    const Variant caseOf = ch.isUpper() ? Upper : Lower;
    const Variant variantOf = ch.isUpper() ? VariantUpper : VariantLower;
    switch (c) {
    case u'ª': return letters(u"a", VariantLower);
    case u'º': return letters(u"o", VariantLower);
    // A ligature weighs as its two letters, marked on the first as more
    // than any accent.
    case u'æ':
    case u'Æ': return ligature(u'a', u'e', variantOf);
    case u'œ':
    case u'Œ': return ligature(u'o', u'e', variantOf);
    case u'ß': return letters(u"ss", VariantLower);
    case u'™': return letters(u"tm", VariantLower);
    case u'ð':
    case u'Ð': return {{letterWeight(u'd'), Stroke, caseOf}};
    case u'ø':
    case u'Ø': return {{letterWeight(u'o'), Stroke, caseOf}};
    case u'ƒ': return {{kHookedF, None, Lower}};
    case u'þ':
    case u'Þ': return {{kThorn, None, caseOf}};
    case u'µ': return {{kMicro, None, Lower}};
    case u'¹': return {{char16_t(kDigitsStart + 1), None, VariantLower}};
    case u'²': return {{char16_t(kDigitsStart + 2), None, VariantLower}};
    case u'³': return {{char16_t(kDigitsStart + 3), None, VariantLower}};
    case u'…': {
        const char16_t dot = elementsOf(u'.').front().primary;
        return {{dot, None, VariantLower}, {dot, None, VariantLower}, {dot, None, VariantLower}};
    }
    default: break;
    }
    if (c == u'¼' || c == u'½' || c == u'¾') {
        const QString parts = ch.decomposition(); // digit, fraction slash, digit
        Elements elements;
        for (const QChar part : parts) {
            for (const Element &e : elementsOf(part.unicode()))
                elements.append({e.primary, None, VariantLower});
        }
        return elements;
    }
    // A letter with an accent is its base letter and the accent's mark.
    const QString parts = ch.decompositionTag() == QChar::Canonical ? ch.decomposition() : QString();
    const QChar base = parts.isEmpty() ? ch : parts.front();
    const char16_t lower = char16_t(base.toLower().unicode());
    if (lower >= u'a' && lower <= u'z') {
        const Accent accent = parts.size() > 1 ? accentOf(char16_t(parts.at(1).unicode())) : None;
        return {{letterWeight(lower), accent, caseOf}};
    }
    return {{char16_t(std::min(0xFFFF, kOthersStart + c)), None, Lower}};
}

// Every character a word of the code page may hold, worked out once.
const std::array<Elements, 0x2200> &table()
{
    static const std::array<Elements, 0x2200> elements = [] {
        std::array<Elements, 0x2200> t;
        for (char16_t c = 0; c < t.size(); ++c)
            t[c] = elementsOf(c);
        return t;
    }();
    return elements;
}

// What a character weighs: from the table, or worked out into spare.
const Elements &elementsFor(char16_t unit, Elements &spare)
{
    static const std::array<Elements, 0x2200> &known = table();
    if (unit < known.size())
        return known[unit];
    spare = elementsOf(unit);
    return spare;
}

// A word's characters as UTF-16 units, the text's own, and what each weighs.
struct Utf16Units
{
    QStringView text;

    qsizetype size() const { return text.size(); }
    char16_t operator[](qsizetype n) const { return text[n].unicode(); }
    const Elements &elementsAt(qsizetype n, Elements &spare) const { return elementsFor(text[n].unicode(), spare); }
    bool operator==(const Utf16Units &other) const { return text == other.text; }
};

// What every byte of the code page is and weighs, worked out once.
struct Cp1252Weights
{
    std::array<char16_t, 256> codePoints;
    std::array<Elements, 256> elements;
};

const Cp1252Weights &cp1252Weights()
{
    static const Cp1252Weights weights = [] {
        std::array<char, 256> bytes;
        std::iota(bytes.begin(), bytes.end(), char(0));
        Cp1252Weights t;
        cp1252::decodeInto(QByteArrayView(bytes.data(), qsizetype(bytes.size())), t.codePoints.data());
        for (size_t byte = 0; byte < bytes.size(); ++byte)
            t.elements[byte] = elementsOf(t.codePoints[byte]);
        return t;
    }();
    return weights;
}

// A word's bytes as the units of the text they decode to.
struct Cp1252Units
{
    QByteArrayView bytes;
    const Cp1252Weights *weights;

    qsizetype size() const { return bytes.size(); }
    char16_t operator[](qsizetype n) const { return weights->codePoints[uchar(bytes[n])]; }
    const Elements &elementsAt(qsizetype n, Elements &) const { return weights->elements[uchar(bytes[n])]; }
    bool operator==(const Cp1252Units &other) const
    {
        return bytes.size() == other.bytes.size() && std::equal(bytes.begin(), bytes.end(), other.bytes.begin());
    }
};

// The Catalan l·l: the point after an l only marks that l.
template <typename Units>
bool marksPreviousL(const Units &word, qsizetype n)
{
    return word[n] == u'·' && n > 0 && (word[n - 1] == u'l' || word[n - 1] == u'L');
}

template <typename Units>
void appendSortKey(const Units &word, std::u16string &key)
{
    // Every element once, the l·l's point already on its l.
    QVarLengthArray<Element, 64> elements;
    Elements spare;
    for (qsizetype n = 0; n < word.size(); ++n) {
        if (marksPreviousL(word, n)) {
            elements.back().accent = MiddleDot;
            continue;
        }
        for (const Element &e : word.elementsAt(n, spare))
            elements.append(e);
    }
    // Level by level, each ended by 0, below every weight; the characters
    // themselves last, so only the same word is equal.
    const size_t at = key.size();
    key.resize(at + 3 * (size_t(elements.size()) + 1) + size_t(word.size()));
    char16_t *out = key.data() + at;
    for (const Element &e : elements)
        *out++ = e.primary;
    *out++ = u'\0';
    for (const Element &e : elements)
        *out++ = char16_t(e.accent + 1);
    *out++ = u'\0';
    for (const Element &e : elements)
        *out++ = char16_t(e.variant + 1);
    *out++ = u'\0';
    for (qsizetype n = 0; n < word.size(); ++n)
        *out++ = word[n];
}

// A word of a list being sorted: where it is, and the start of its key,
// packed so that comparing two starts compares what they hold: the first
// 12 primary weights, a byte each (the symbols, digits and letters all
// weigh less than 255), then 0 as the level's end, below every weight. A
// weight too large for its byte ends the start with 255s, above all the
// others, and leaves the rest to the whole keys.
struct Entry
{
    std::uint64_t weights; // the first eight
    std::uint32_t moreWeights; // the next four
    std::uint32_t word; // a list holds fewer words than a file's bytes
};
static_assert(fileio::kMaxHeldBytes <= std::numeric_limits<std::uint32_t>::max());
static_assert(kMicro < 0xFF);
constexpr int kEntryWeights = 12;
constexpr int kPastWeights = 0xFF;

// The weight at depth in the entry's start, from 0.
int weightAt(const Entry &entry, int depth)
{
    return int(depth < 8 ? entry.weights >> (56 - 8 * depth) : entry.moreWeights >> (24 - 8 * (depth - 8))) & 0xFF;
}

template <typename Units>
Entry entryOf(const Units &word, qsizetype position)
{
    std::array<uchar, kEntryWeights> weights{};
    int at = 0;
    Elements spare;
    for (qsizetype n = 0; n < word.size() && at < kEntryWeights; ++n) {
        if (marksPreviousL(word, n))
            continue;
        for (const Element &e : word.elementsAt(n, spare)) {
            if (at == kEntryWeights)
                break;
            if (e.primary >= kPastWeights) {
                std::fill(weights.begin() + at, weights.end(), uchar(kPastWeights));
                at = kEntryWeights;
                break;
            }
            weights[size_t(at++)] = uchar(e.primary);
        }
    }
    return {qFromBigEndian<std::uint64_t>(weights.data()), qFromBigEndian<std::uint32_t>(weights.data() + 8),
            std::uint32_t(position)};
}

template <typename Units>
std::u16string sortKeyOf(const Units &word)
{
    std::u16string key;
    key.reserve(4 * size_t(word.size()) + 3);
    appendSortKey(word, key);
    return key;
}

// Sorts [first, last), whose starts agree on their first depth weights,
// in place: by the weight at depth into at most 256 runs, each sorted on
// from the next weight, until a run is short or its starts are all equal
// (past their last weight, or all 255s). Those go by less. Most runs of a
// large bank are short after two or three weights, so that each entry is
// moved a few times, not compared the 17 times a sort of 100 000 compares.
template <typename Less>
void sortByStart(Entry *first, Entry *last, int depth, const Less &less)
{
    constexpr std::ptrdiff_t kShortRun = 32;
    if (last - first <= kShortRun || depth == kEntryWeights) {
        std::sort(first, last, less);
        return;
    }
    std::array<std::uint32_t, 257> bounds{};
    for (const Entry *e = first; e != last; ++e)
        ++bounds[size_t(weightAt(*e, depth)) + 1];
    for (size_t weight = 1; weight < bounds.size(); ++weight)
        bounds[weight] += bounds[weight - 1];
    // Each entry swapped into its run until every run holds its own.
    std::array<std::uint32_t, 256> next;
    std::copy_n(bounds.cbegin(), next.size(), next.begin());
    for (size_t weight = 0; weight < next.size(); ++weight) {
        while (next[weight] < bounds[weight + 1]) {
            Entry &e = first[next[weight]];
            const size_t to = size_t(weightAt(e, depth));
            if (to == weight)
                ++next[weight];
            else
                std::swap(e, first[next[to]++]);
        }
    }
    for (size_t weight = 0; weight < next.size(); ++weight) {
        Entry *const from = first + bounds[weight];
        Entry *const to = first + bounds[weight + 1];
        if (weight == 0 || weight == kPastWeights)
            std::sort(from, to, less);
        else if (to - from > 1)
            sortByStart(from, to, depth + 1, less);
    }
}

// Sorts words (a QStringList, or a vector of Cp1252Bytes or Cp1252Part) in word order;
// unitsOf gives a word's units. Each word goes with the start of its key
// (Entry), on which most of them are sorted; no key is kept whole.
// Equal keys are the same word (a key ends with the word's characters), so
// any sort is as stable as a stable one, and where the starts tie the same
// word is equal at once; only other words need their whole keys, worked
// out then.
template <typename Words, typename UnitsOf>
void sortWords(Words &words, UnitsOf unitsOf)
{
    const Words &in = words;
    std::vector<Entry> entries;
    entries.reserve(size_t(in.size()));
    for (qsizetype n = 0; n < qsizetype(in.size()); ++n)
        entries.push_back(entryOf(unitsOf(in[n]), n));
    std::u16string left, right;
    const auto less = [&](const Entry &x, const Entry &y) {
        if (x.weights != y.weights)
            return x.weights < y.weights;
        if (x.moreWeights != y.moreWeights)
            return x.moreWeights < y.moreWeights;
        const auto a = unitsOf(in[x.word]);
        const auto b = unitsOf(in[y.word]);
        if (a == b)
            return false;
        left.clear();
        right.clear();
        appendSortKey(a, left);
        appendSortKey(b, right);
        return left < right;
    };
    // A bank read back from its own file is in order already.
    if (std::is_sorted(entries.cbegin(), entries.cend(), less))
        return;
    sortByStart(entries.data(), entries.data() + entries.size(), 0, less);
    // Gathered into a new list: moving each word to its place along the
    // cycles of the order, in the list itself, waited on memory at every
    // move for the move before.
    Words result;
    result.reserve(in.size());
    for (const Entry &entry : entries)
        result.push_back(std::move(words[entry.word]));
    words = std::move(result);
}

} // namespace

std::u16string sortKey(QStringView word)
{
    return sortKeyOf(Utf16Units{word});
}

std::u16string sortKey(page::Cp1252Bytes word)
{
    return sortKeyOf(Cp1252Units{word.bytes, &cp1252Weights()});
}

bool before(const QString &a, const QString &b)
{
    return sortKey(a) < sortKey(b);
}

QStringList sorted(QStringList words)
{
    sortWords(words, [](const QString &word) { return Utf16Units{word}; });
    return words;
}

void sort(std::vector<page::Cp1252Bytes> &words)
{
    const Cp1252Weights *weights = &cp1252Weights();
    sortWords(words, [weights](page::Cp1252Bytes word) { return Cp1252Units{word.bytes, weights}; });
}

void sort(QByteArrayView bytes, std::vector<Cp1252Part> &words)
{
    const Cp1252Weights *weights = &cp1252Weights();
    sortWords(words, [bytes, weights](Cp1252Part word) {
        return Cp1252Units{bytes.sliced(word.from, word.size), weights};
    });
}

} // namespace word_order
