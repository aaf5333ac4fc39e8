#pragma once

#include "core/page/PageSink.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <string>
#include <vector>

// The order of the word bank and of the market's buttons: French
// alphabetical order, defined here so that it is the same on every system
// whatever its own collation. Words are compared on three levels, each
// only where the ones before tie:
// 1. the letters alone, whatever their case and accents (œ, æ and ß count
//    as oe, ae and ss; blanks and punctuation before digits, digits before
//    letters);
// 2. the accents, from the start of the word: none, then acute, grave,
//    circumflex, ring, diaeresis, tilde, stroke, cedilla, caron, and the
//    ligatures œ and æ after every accent (a point after an l, as in the
//    Catalan l·l, marks that l like an accent);
// 3. the case, from the start: lower case, then capitals, then the
//    ligatures and other variants (ß, œ, ª, ¹, ™).
// Control characters other than the tab and the line breaks, and the soft
// hyphen, count for nothing; words still
// equal then go by their characters' code points. Equal words keep the
// order in which they came.
//
// A word is text, or in the converter the Windows-1252 bytes of the file,
// which go in the order of the text they decode to.
namespace word_order {

// The word's key: keys compare, as plain strings of units, in word order.
std::u16string sortKey(QStringView word);
std::u16string sortKey(page::Cp1252Bytes word);

bool before(const QString &a, const QString &b);

// The words in that order; a stable sort.
QStringList sorted(QStringList words);
void sort(std::vector<page::Cp1252Bytes> &words);

// A word that is a part of a buffer of bytes, within the size of a file.
struct Cp1252Part
{
    std::uint32_t from;
    std::uint32_t size;
};
// The words that are parts of bytes, in that order.
void sort(QByteArrayView bytes, std::vector<Cp1252Part> &words);

} // namespace word_order
