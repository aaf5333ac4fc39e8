#include "core/exercises/word_market/WordOrder.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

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
    if (!std::is_sorted(words.cbegin(), words.cend(), before))
        std::stable_sort(words.begin(), words.end(), before);
    return words;
}

} // namespace word_order
