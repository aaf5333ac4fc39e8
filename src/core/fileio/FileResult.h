#pragma once

#include <QString>

#include <type_traits>
#include <utility>
#include <variant>

// What went wrong with a file, for the code that acts on it; the teacher
// reads the French sentence beside it.
enum class FileError {
    None,
    Missing, // the file or a folder of its path does not exist
    AccessDenied,
    AlreadyExists,
    Folder, // a folder where a file was wanted
    NotRegular, // a named pipe, a device, a socket
    SameFile, // the new file would replace the one it is made from
    NotAnOutput, // the name is an exercise's, never a page's
    TooLarge,
    DiskFull,
    TooManyOpenFiles, // this process or the system holds all it may
    OutOfMemory,
    NameNotUtf8,
    NameTooLong,
    Interrupted, // the producer gave up
    Other,
};

// The outcome of anything that touches a file: a value, or the French
// sentence to show the teacher, naming the file and the reason, with the
// kind of the failure. FileResult<> carries no value.
template <typename T = std::monostate>
class [[nodiscard]] FileResult
{
public:
    FileResult() requires std::is_default_constructible_v<T>
    = default;
    FileResult(T value) : value_(std::move(value)) {}

    static FileResult failure(FileError kind, QString message)
    {
        FileResult result;
        result.kind_ = kind == FileError::None ? FileError::Other : kind;
        result.error_ = message.isEmpty() ? QStringLiteral("Erreur inconnue.") : std::move(message);
        return result;
    }
    // Passes an earlier failure on, whatever value that step carried.
    template <typename U>
    static FileResult failure(const FileResult<U> &earlier)
    {
        return failure(earlier.kind(), earlier.error());
    }

    bool ok() const { return kind_ == FileError::None; }
    FileError kind() const { return kind_; }
    // Empty on success.
    const QString &error() const { return error_; }

    const T &value() const & { return value_; }
    T &value() & { return value_; }
    T &&value() && { return std::move(value_); }

private:
    T value_{};
    FileError kind_ = FileError::None;
    QString error_;
};
