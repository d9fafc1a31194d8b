#pragma once
#include "chequestore.h"

#include <optional>

class Connection;

// Where type-ahead completion finds its values.
class CompletionSource {
public:
    virtual ~CompletionSource() = default;
    // The first value, in order without regard to case, that begins with the prefix.
    virtual std::optional<QString> firstStartingWith(const QString& prefix) = 0;
};

// The distinct values of one Cheque column, read live through the program's connection.
class GroupList : public CompletionSource {
public:
    GroupList(Connection& connection, ChequeTextColumn column) : connection_(connection), column_(column) {}
    std::optional<QString> firstStartingWith(const QString& prefix) override;

private:
    Connection& connection_;
    ChequeTextColumn column_;
};
