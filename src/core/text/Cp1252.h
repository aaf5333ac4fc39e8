#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

// Exercise files and student pages are Windows-1252, one byte a character.
// The five bytes the code page leaves undefined map to the code points of
// the same value, so any file decodes and encodes back byte for byte.
namespace cp1252 {

QString decode(QByteArrayView bytes);
// Each line decoded.
QStringList decode(const QByteArrayList &lines);
// The same into bytes.size() code units at out, so a text can be filled in
// place, piece by piece.
void decodeInto(QByteArrayView bytes, char16_t *out);

// Characters outside the code page become '?'; the editors keep such
// characters out of an exercise, so this only matters for foreign callers.
QByteArray encode(QStringView text);
// The same into text.size() bytes at out, so large texts need no copy.
void encodeInto(QStringView text, char *out);

bool isRepresentable(QChar c);

// The first character of text the code page cannot hold, or a null QChar.
QChar firstUnrepresentable(QStringView text);

} // namespace cp1252
