#pragma once

#include <QString>

#include <type_traits>
#include <utility>
#include <variant>

// The outcome of anything that touches a file: a value, or the French
// sentence to show the teacher, naming the file and the reason.
// FileResult<> carries no value.
template <typename T = std::monostate>
class [[nodiscard]] FileResult
{
public:
    FileResult()
        requires std::is_default_constructible_v<T>
    = default;
    FileResult(T value) : value_(std::move(value)) {}

    static FileResult failure(QString message)
    {
        FileResult result;
        result.error_ = message.isEmpty() ? QStringLiteral("Erreur inconnue.") : std::move(message);
        return result;
    }
    // Passes an earlier failure on, whatever value that step carried.
    template <typename U>
    static FileResult failure(const FileResult<U> &earlier)
    {
        return failure(earlier.error());
    }

    bool ok() const { return error_.isEmpty(); }
    // Empty on success.
    const QString &error() const { return error_; }

    const T &value() const & { return value_; }
    T &value() & { return value_; }
    T &&value() && { return std::move(value_); }

private:
    T value_{};
    QString error_;
};
