#pragma once

#include <QString>

// The fixed texts around the generated parts of the puzzle page. Every
// line of both, the last included, ends with CR LF.
namespace puzzle_templates {

// tt01, 77 lines: the head with its script (unused answer-field functions,
// chronometer) and the banner.
QString tt01();

// tt02, 41 lines: the hidden fields, the end of form test, the credits
// footer.
QString tt02();

} // namespace puzzle_templates
