#pragma once

#include <QString>
#include <QStringList>

#include <array>

// Text: the editor's QString, or the converter's page::LongText (the
// file's bytes, never decoded).
template <typename Text>
struct BasicWordMarketSentence
{
    Text start; // before the gap
    Text frenchTerm; // the hint shown in the gap
    Text end; // after the gap
    Text exactAnswer;

    bool operator==(const BasicWordMarketSentence &) const = default;
};

// Ten gapped sentences, always all ten, and the word bank whose words are
// offered in the market beside the exact answers. Bank: the editor's
// QStringList, or the converter's word_market::Cp1252Bank.
template <typename Text, typename Bank>
struct BasicWordMarketExercise
{
    static constexpr int kSentenceCount = 10;
    // What "+" accepts; a file may hold more words, and they all stay.
    static constexpr int kBankLimit = 35;

    std::array<BasicWordMarketSentence<Text>, kSentenceCount> sentences;
    Bank bank; // in word order (WordOrder.h), which the page takes as it is

    bool operator==(const BasicWordMarketExercise &) const = default;
};

using WordMarketSentence = BasicWordMarketSentence<QString>;
using WordMarketExercise = BasicWordMarketExercise<QString, QStringList>;
