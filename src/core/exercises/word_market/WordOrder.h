#pragma once

#include <QString>
#include <QStringList>

// The order of the word bank and of the market's buttons: French
// alphabetical order, letters first whatever their case and accents, then
// accents and case for words that still tie. Equal words keep the order in
// which they came.
namespace word_order {

bool before(const QString &a, const QString &b);

// The words in that order; a stable sort.
QStringList sorted(QStringList words);

} // namespace word_order
