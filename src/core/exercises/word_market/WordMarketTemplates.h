#pragma once

#include <QString>

// The fixed texts around the generated parts of the word-market page.
// Every line of both, the last included, ends with CR LF.
namespace word_market_templates {

// tt01, 64 lines: the head with its script (answer field and market
// buttons, chronometer), the banner, and the market's form left open on
// its first table row.
QString tt01();

// tt02, 42 lines: the end of the sentence table, the hidden fields and the
// script that keeps each French hint, the two totals, the credits footer.
QString tt02();

} // namespace word_market_templates
