#pragma once

#include <QString>

#include <array>

struct MultipleChoiceQuestion
{
    QString question;
    QString exactAnswer;
    std::array<QString, 3> choices;

    bool operator==(const MultipleChoiceQuestion &) const = default;
};

// Ten questions, always all ten, empty or not.
struct MultipleChoiceExercise
{
    static constexpr int kQuestionCount = 10;
    std::array<MultipleChoiceQuestion, kQuestionCount> questions;

    bool operator==(const MultipleChoiceExercise &) const = default;
};
