#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

// Exercise files far beyond what a teacher types, the same at every run,
// for the benchmarks, each written through its layout.
namespace large {

// The full sizes; a benchmark also runs at a tenth of each.
inline constexpr int kBankWords = 100000;
inline constexpr qsizetype kSourceTextBytes = 20 * 1024 * 1024;
inline constexpr int kClueLines = 200000;
inline constexpr qsizetype kMultipleChoiceBytes = 20 * 1024 * 1024;

// A word market whose bank holds that many words in no order, so that
// reading it sorts them all.
QString writeWordMarket(const QString &path, int bankWords);
// A puzzle whose source text takes about that many bytes, in lines of prose.
QString writePuzzle(const QString &path, qsizetype sourceTextBytes);
// A word path with that many clue lines, half of them on each side.
QString writeWordPath(const QString &path, int clueLines);
// Multiple choice whose fifty fields take about that many bytes together,
// each one long line of prose.
QString writeMultipleChoice(const QString &path, qsizetype bytes);

// Multiple choice whose first question is one word in bold, the tag
// opened that many times over.
QString writeNestedTags(const QString &path, int depth);

// A value worked out the first time it is asked for, then kept: a run of
// some of the benchmarks makes only the files those use.
template <typename T>
class Lazy
{
public:
    explicit Lazy(std::function<T()> make) : state_(std::make_shared<State>(State{std::move(make), {}})) {}

    const T &operator()() const
    {
        if (!state_->value)
            state_->value = state_->make();
        return *state_->value;
    }

private:
    struct State
    {
        std::function<T()> make;
        std::optional<T> value;
    };
    std::shared_ptr<State> state_;
};

} // namespace large
