#pragma once
#include <QString>
#include <optional>
#include <utility>

// A value or the reason there is none, in words a user can read.
template <class T>
class Result {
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

private:
    Result() = default;
    std::optional<T> value_;
    QString error_;
};

// Outcome of an operation that yields nothing but can fail.
class Status {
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
