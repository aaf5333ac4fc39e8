#include "exercises/word_market/WordOrder.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <numeric>
#include <vector>

namespace word_order {
namespace {

const QCollator &frenchCollator()
{
    // Case sensitive means full strength: base letters over the whole word
    // first, then accents, then case.
    static const QCollator collator = [] {
        QCollator c{QLocale(QLocale::French, QLocale::France)};
        c.setCaseSensitivity(Qt::CaseSensitive);
        return c;
    }();
    return collator;
}

} // namespace

bool before(const QString &a, const QString &b)
{
    return frenchCollator().compare(a, b) < 0;
}

QStringList sorted(QStringList words)
{
    // A bank read back from its own file is in order already; checking
    // costs one comparison a word, sorting many.
    if (std::is_sorted(words.cbegin(), words.cend(), before))
        return words;
    // A key is as long as its word, where a comparison mostly stops at the
    // first letters: a bank holding a line of megabytes from a foreign file
    // is sorted by comparisons.
    constexpr qsizetype kLongestKeyedWord = 1000;
    if (std::any_of(words.cbegin(), words.cend(), [](const QString &w) { return w.size() > kLongestKeyedWord; })) {
        std::stable_sort(words.begin(), words.end(), before);
        return words;
    }
    // Each word's sort key is worked out once, and keys compare as bytes
    // in the collator's own order, many times faster than the collator.
    // The collator alone puts an empty word before a word of characters
    // it ignores, though both have the same key.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(words.size());
    for (const QString &word : std::as_const(words))
        keys.push_back(frenchCollator().sortKey(word));
    std::vector<qsizetype> order(words.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        if (words[a].isEmpty() || words[b].isEmpty())
            return words[a].isEmpty() && !words[b].isEmpty();
        return keys[a].compare(keys[b]) < 0;
    });
    QStringList result;
    result.reserve(words.size());
    for (const qsizetype n : order)
        result.append(std::move(words[n]));
    return result;
}

} // namespace word_order
