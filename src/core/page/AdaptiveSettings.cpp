/*
 * Checks a language tag by shape alone, against no list of registered codes.
 */
#include "core/page/AdaptiveSettings.h"

#include <QRegularExpression>

namespace adaptive_frame {

bool isLanguageTag(const QString &tag)
{
    // Built once, on first call; "zh-Hant-TW" matches, "french" and an empty tag do not.
    static const QRegularExpression shape(QStringLiteral(
        "^[A-Za-z]{2,3}(-[A-Za-z]{4})?(-(?:[A-Za-z]{2}|[0-9]{3}))?(-(?:[A-Za-z0-9]{5,8}|[0-9][A-Za-z0-9]{3}))*$"));
    return shape.match(tag).hasMatch();
}

} // namespace adaptive_frame
