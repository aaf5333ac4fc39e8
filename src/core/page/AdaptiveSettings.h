#pragma once

#include <QString>

// What the teacher chose for an adaptive page, beyond its exercise. The
// defaults give the page as it always was.
namespace adaptive_frame {

struct Settings
{
    bool acceptAccents = false; // an answer right but for its accents counts as right
    bool acceptCase = false; // likewise for its capitals
    QString lang; // the BCP 47 tag of the exercise's foreign language; empty: none said
};

// Whether tag is a language tag the page can carry: a BCP 47 shape
// (language, then script, region, variants), nothing that could leave
// its attribute.
bool isLanguageTag(const QString &tag);

} // namespace adaptive_frame
