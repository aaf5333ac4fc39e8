#pragma once

#include <QString>

#include <array>

// A 10 by 10 letter grid and its two clue texts. Cell k is row k / 10
// (shown A to J) and column k % 10 (shown 1 to 10). A cell holds at most
// one character; an empty cell is a square without a letter. The clue
// texts are free, with CR LF between their lines.
class WordPathExercise
{
public:
    static constexpr int kSide = 10;
    static constexpr int kCellCount = kSide * kSide;

    QString cell(int k) const { return cells_[k]; }
    // Keeps only the first character of text.
    void setCell(int k, const QString &text) { cells_[k] = text.left(1); }

    QString horizontalClues() const { return horizontal_; }
    void setHorizontalClues(const QString &text) { horizontal_ = text; }
    QString verticalClues() const { return vertical_; }
    void setVerticalClues(const QString &text) { vertical_ = text; }

    bool operator==(const WordPathExercise &) const = default;

private:
    std::array<QString, kCellCount> cells_;
    QString horizontal_;
    QString vertical_;
};
