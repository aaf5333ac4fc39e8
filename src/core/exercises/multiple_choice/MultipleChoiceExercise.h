#pragma once

#include <QString>

#include <array>

// Text: the editor's QString, or the converter's page::LongText (the
// file's bytes, never decoded).
template <typename Text>
struct BasicMultipleChoiceQuestion
{
    Text question;
    Text exactAnswer;
    std::array<Text, 3> choices;

    bool operator==(const BasicMultipleChoiceQuestion &) const = default;
};

// Ten questions, always all ten, empty or not.
template <typename Text>
struct BasicMultipleChoiceExercise
{
    static constexpr int kQuestionCount = 10;
    std::array<BasicMultipleChoiceQuestion<Text>, kQuestionCount> questions;

    bool operator==(const BasicMultipleChoiceExercise &) const = default;
};

using MultipleChoiceQuestion = BasicMultipleChoiceQuestion<QString>;
using MultipleChoiceExercise = BasicMultipleChoiceExercise<QString>;
