#pragma once

#include "core/exercises/word_market/WordMarketExercise.h"
#include "core/exercises/word_market/WordOrder.h"
#include "core/page/LongText.h"
#include "core/page/PageSink.h"

#include <QByteArray>

#include <vector>

namespace word_market {

// The bank as the converter reads it: the file's Windows-1252 bytes from
// the first bank line on, in one buffer, each word a part of it, never
// decoded; a bank of 100 000 words is two allocations, not one a word.
// Each word is on one line, as the pages show it (a lone LF, which does
// not end a line of the file, a space), and the words are in word order.
class Cp1252Bank
{
public:
    // No line for a word at all.
    Cp1252Bank() = default;
    // The bank's lines as the reader joins them, each ended by CR LF but
    // the last; an empty text is one empty word.
    explicit Cp1252Bank(QByteArray lines);

    qsizetype size() const { return qsizetype(words_.size()); }
    // A word, a part of the one buffer this bank holds and shares with its
    // copies, which none of them changes.
    page::Cp1252Bytes operator[](qsizetype n) const
    {
        const word_order::Cp1252Part word = words_[size_t(n)];
        return {QByteArrayView(bytes_).sliced(word.from, word.size)};
    }

private:
    QByteArray bytes_;
    std::vector<word_order::Cp1252Part> words_;
};

// The converter's exercise: the file's bytes, never decoded.
using Cp1252Exercise = BasicWordMarketExercise<page::LongText, Cp1252Bank>;

} // namespace word_market
