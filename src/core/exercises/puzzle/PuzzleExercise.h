#pragma once

#include <QString>

#include <array>

struct PuzzleItem
{
    QString phrase;
    QString answer;

    bool operator==(const PuzzleItem &) const = default;
};

// Ten items, always all ten, and the source text the student drags the
// answers out of; its line breaks are CR LF.
struct PuzzleExercise
{
    static constexpr int kItemCount = 10;
    std::array<PuzzleItem, kItemCount> items;
    QString sourceText;

    bool operator==(const PuzzleExercise &) const = default;
};
