#pragma once
#include <QString>
#include <optional>
#include <type_traits>
#include <utility>

// A value or the reason there is none, in words a user can read.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    static Result failure(QString message) { Result r; r.error_ = std::move(message); return r; }

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    const T& value() const { return *value_; }
    T& value() { return *value_; }
    const T& operator*() const { return *value_; }
    const T* operator->() const { return &*value_; }
    const QString& error() const { return error_; }

    // The value turned by f, or this failure's reason.
    template <class F>
    auto map(F f) const -> Result<std::decay_t<decltype(f(std::declval<const T&>()))>>
    {
        using U = std::decay_t<decltype(f(std::declval<const T&>()))>;
        if (!ok())
            return Result<U>::failure(error_);
        return Result<U>(f(*value_));
    }

private:
    Result() = default;
    std::optional<T> value_;
    QString error_;
};

// Outcome of an operation that yields nothing but can fail.
class [[nodiscard]] Status {
public:
    Status() = default;
    static Status failure(QString message) { Status s; s.failed_ = true; s.error_ = std::move(message); return s; }
    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const QString& error() const { return error_; }

private:
    bool failed_ = false;
    QString error_;
};

// Outcome of a write that checks the user's values first: done; refused, naming the field to
// correct; or failed in the database. The message is the whole text the user is shown.
template <class Field>
class [[nodiscard]] WriteResult {
public:
    WriteResult() = default;
    static WriteResult refused(Field field, QString message) { return {Kind::Refused, field, std::move(message)}; }
    static WriteResult failed(QString message, Field field = Field{}) { return {Kind::Failed, field, std::move(message)}; }

    bool ok() const { return kind_ == Kind::Done; }
    explicit operator bool() const { return ok(); }
    // The user's values were not accepted (as opposed to the database failing).
    bool isRefusal() const { return kind_ == Kind::Refused; }
    Field field() const { return field_; }
    const QString& message() const { return message_; }

private:
    enum class Kind { Done, Refused, Failed };
    WriteResult(Kind kind, Field field, QString message) : kind_(kind), field_(field), message_(std::move(message)) {}
    Kind kind_ = Kind::Done;
    Field field_{};
    QString message_;
};
