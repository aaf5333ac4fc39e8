#pragma once

#include <QString>
#include <QStringList>

#include <array>

struct WordMarketSentence
{
    QString start; // before the gap
    QString frenchTerm; // the hint shown in the gap
    QString end; // after the gap
    QString exactAnswer;

    bool operator==(const WordMarketSentence &) const = default;
};

// Ten gapped sentences, always all ten, and the word bank whose words are
// offered in the market beside the exact answers.
struct WordMarketExercise
{
    static constexpr int kSentenceCount = 10;
    // What "+" accepts; a file may hold more words, and they all stay.
    static constexpr int kBankLimit = 35;

    std::array<WordMarketSentence, kSentenceCount> sentences;
    QStringList bank; // in word order (WordOrder.h), which the page takes as it is

    bool operator==(const WordMarketExercise &) const = default;
};
